#pragma once
// Media files made by the tests: WAV files written sample by sample, and
// FLAC, WebM, MPEG and MP3 files encoded with GStreamer.

#include <cstdint>
#include <functional>
#include <string>

namespace media_files {

enum class SampleFormat { Int16, Float32 };

// A WAV file of `seconds` seconds; `sample(frame, channel)` gives each
// sample in -1..1. More than two channels are written with the speaker
// layout FL FR FC LFE RL RR ...
void WriteWav(const std::string& path, int32_t rate, int32_t channels, double seconds,
              const std::function<double(int64_t frame, int32_t channel)>& sample,
              SampleFormat format = SampleFormat::Int16);
// A full-scale sine of `hz` on one channel (-1: on every channel).
std::function<double(int64_t, int32_t)> Sine(double hz, int32_t rate, int32_t onChannel);
// Runs a gst-launch style pipeline to its end; false on error or after 60 s.
// A missing element fails, and the error is printed.
bool RunPipeline(const std::string& description);
// `seconds` of a stereo sine of `hz` (rounded to whole hertz) at 48 kHz,
// ready for an encoder: the start of a gst-launch description, ending in
// " ! ".
std::string TonePipeline(double hz, double seconds);
bool WavToFlac(const std::string& wav, const std::string& flac);
// A WebM movie 160 x 120 of `seconds` seconds, with a sound track or without.
bool MakeWebm(const std::string& path, double seconds, bool withSound);
// An MPEG program stream 160 x 120 of `seconds` seconds: MPEG-2 video and
// stereo sound, a sine of `hz` (whole hertz) made by the encoder
// `soundEncoder` (MPEG-1 layer II by default, lamemp3enc for layer III).
bool MakeMpegProgramStream(const std::string& path, double seconds, const std::string& soundEncoder = "avenc_mp2",
                           double hz = 440);
// Two MP3 files of a stereo sine, `first` and `second` seconds long, joined
// end to end. The first has a Xing header counting its own frames only, so
// the length read from the joined file is the first one's.
bool MakeJoinedMp3(const std::string& path, double first, double second);
void WriteText(const std::string& path, const std::string& text);
// The frequency at the middle of band `band` of `bands` log bands 40 Hz..16 kHz.
double BandCentre(int32_t band, int32_t bands = 30);

}  // namespace media_files
