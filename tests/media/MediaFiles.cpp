/*
 * Builds the media files the tests play. WAV files are written byte by byte from a per-frame,
 * per-channel sample function. Other formats come from GStreamer pipeline descriptions, run in
 * this process by RunPipeline or in a separate gst-launch process for the MPEG program stream.
 * Sine and TonePipeline supply the tones, and BandCentre picks a tone's frequency so it lands in
 * the middle of a chosen meter band.
 */
#include "MediaFiles.h"

#include <gst/gst.h>

#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <numbers>
#include <vector>

namespace media_files {

namespace {

// RIFF fields are little-endian, low byte first: 0x1234 goes out as 0x34 then 0x12.
void Put16(std::vector<char>& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::vector<char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// Copies exactly four characters, so `tag` must hold at least four.
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

void WriteWav(const std::string& path, int32_t rate, int32_t channels, double seconds,
              const std::function<double(int64_t, int32_t)>& sample, SampleFormat format) {
  // The frame count is truncated: 0.4 s at 44100 Hz gives 17640 frames.
  const int64_t frames = static_cast<int64_t>(seconds * rate);
  const uint16_t bytes = format == SampleFormat::Int16 ? 2 : 4;
  // Above two channels the header switches to the extensible layout, which is the only one with a
  // speaker mask.
  const bool extensible = channels > 2;
  std::vector<char> data;
  data.reserve(static_cast<size_t>(frames * channels * bytes));
  for (int64_t f = 0; f < frames; ++f) {
    for (int32_t c = 0; c < channels; ++c) {
      // Clamping keeps the 16-bit scaling in range, so 1.0 becomes 32767 and never wraps.
      const double v = std::clamp(sample(f, c), -1.0, 1.0);
      if (format == SampleFormat::Int16) {
        // Going through int16_t keeps the two's-complement bits: -1.0 becomes -32767, written as
        // 0x8001.
        Put16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
      } else {
        const float x = static_cast<float>(v);
        uint32_t bits;
        // memcpy carries the float's exact bit pattern into the integer without reinterpreting
        // through a pointer.
        std::memcpy(&bits, &x, 4);
        Put32(data, bits);
      }
    }
  }
  std::vector<char> out;
  PutTag(out, "RIFF");
  // Counts every byte after this field: "WAVE", the fmt chunk header and body, the data chunk
  // header and the samples. For 16-bit stereo, 17640 frames: 4+8+16+8+70560 = 70596.
  Put32(out, static_cast<uint32_t>(4 + 8 + (extensible ? 40 : 16) + 8 + data.size()));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, extensible ? 40 : 16);
  // Tag 1 means integer PCM and tag 3 means float; the extensible header carries that choice in
  // the GUID below instead.
  const uint16_t tag = extensible ? 0xFFFE : format == SampleFormat::Int16 ? 1 : 3;
  Put16(out, tag);
  Put16(out, static_cast<uint16_t>(channels));
  Put32(out, static_cast<uint32_t>(rate));
  // Byte rate, then block align: 44100 Hz 16-bit stereo gives 176400 and 4.
  Put32(out, static_cast<uint32_t>(rate * channels * bytes));
  Put16(out, static_cast<uint16_t>(channels * bytes));
  Put16(out, static_cast<uint16_t>(8 * bytes));
  if (extensible) {
    // The 22 extra bytes are valid bits (2), the speaker mask (4) and the GUID (16).
    Put16(out, 22);
    Put16(out, static_cast<uint16_t>(8 * bytes));
    // Sets the lowest `channels` bits, so six channels give 0x3F.
    Put32(out, (1u << channels) - 1);  // FL FR FC LFE BL BR ...
    // The sub-format GUID: PCM or IEEE float.
    const unsigned char guid[16] = {static_cast<unsigned char>(format == SampleFormat::Int16 ? 1 : 3), 0, 0, 0, 0, 0,
                                     0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    out.insert(out.end(), guid, guid + 16);
  }
  PutTag(out, "data");
  Put32(out, static_cast<uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  std::ofstream(path, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}

// A negative `onChannel` puts the sine on every channel. The phase comes from the frame number
// alone, so every channel is in step.
std::function<double(int64_t, int32_t)> Sine(double hz, int32_t rate, int32_t onChannel) {
  return [=](int64_t frame, int32_t channel) {
    if (onChannel >= 0 && channel != onChannel) return 0.0;
    return std::sin(2 * std::numbers::pi * hz * static_cast<double>(frame) / rate);
  };
}

bool RunPipeline(const std::string& description) {
  gst_init(nullptr, nullptr);
  GError* error = nullptr;
  // A pipeline may come back together with an error, so both are released on that path.
  GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
  if (error) {
    // A missing encoder or muxer: the machine lacks a package the tests need.
    std::fprintf(stderr, "Cannot make a test file: %s\n  %s\n", error->message, description.c_str());
    g_clear_error(&error);
    if (pipeline) gst_object_unref(pipeline);
    return false;
  }
  if (!pipeline) return false;
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  GstBus* bus = gst_element_get_bus(pipeline);
  // Waits at most 60 s. A timeout leaves `message` null, and the run counts as failed.
  GstMessage* message = gst_bus_timed_pop_filtered(bus, 60 * GST_SECOND,
                                                   static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  const bool ok = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
  if (message && !ok) {
    GError* failure = nullptr;
    gst_message_parse_error(message, &failure, nullptr);
    std::fprintf(stderr, "Cannot make a test file: %s\n  %s\n", failure ? failure->message : "?", description.c_str());
    g_clear_error(&failure);
  }
  if (message) gst_message_unref(message);
  gst_object_unref(bus);
  // The pipeline is brought to NULL before it is released, so its elements let go of their files.
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
  return ok;
}

std::string TonePipeline(double hz, double seconds) {
  // Rounded up to whole buffers: 1.5 s gives 70.3, so 71 buffers, about 1.514 s. The frequency is
  // rounded to whole hertz. The text ends in "! ", ready for an encoder.
  const int buffers = static_cast<int>(std::ceil(seconds * 48000 / 1024));
  return "audiotestsrc num-buffers=" + std::to_string(buffers) +
         " samplesperbuffer=1024 freq=" + std::to_string(std::lround(hz)) +
         " ! audio/x-raw,rate=48000,channels=2 ! audioconvert ! ";
}

bool WavToFlac(const std::string& wav, const std::string& flac) {
  return RunPipeline("filesrc location=\"" + wav + "\" ! wavparse ! audioconvert ! flacenc ! filesink location=\"" +
                     flac + "\"");
}

bool MakeWebm(const std::string& path, double seconds, bool withSound) {
  // At 25 pictures a second, 1.0 s gives 25 frames. Sound buffers are truncated instead:
  // 44100/1024 gives 43.
  const int frames = static_cast<int>(seconds * 25);
  std::string description = "videotestsrc num-buffers=" + std::to_string(frames) +
                            " ! video/x-raw,width=160,height=120,framerate=25/1 ! vp8enc deadline=1 ! "
                            "webmmux name=mux ! filesink location=\"" + path + "\"";
  if (withSound) {
    const int buffers = static_cast<int>(seconds * 44100 / 1024);
    // The sound branch joins the video's muxer through its name, "mux.".
    description += " audiotestsrc num-buffers=" + std::to_string(buffers) +
                   " ! audio/x-raw,rate=44100,channels=2 ! audioconvert ! vorbisenc ! mux.";
  }
  return RunPipeline(description);
}

bool MakeMpegProgramStream(const std::string& path, double seconds, const std::string& soundEncoder, double hz) {
  const int frames = static_cast<int>(seconds * 25);
  const int buffers = static_cast<int>(seconds * 44100 / 1024);
  // The MPEG-2 encoder keeps its picture buffers after its pipeline has gone,
  // which the leak checker would count against this program: the file is
  // made by gst-launch in a process of its own. It joins its arguments with
  // blanks, so the description goes over split at them, quotes and all.
  const std::string description =
      "videotestsrc num-buffers=" + std::to_string(frames) +
      " ! video/x-raw,width=160,height=120,framerate=25/1,format=I420 ! mpeg2enc ! "
      "mpegpsmux name=mux ! filesink location=\"" + path + "\" audiotestsrc num-buffers=" +
      std::to_string(buffers) + " freq=" + std::to_string(std::lround(hz)) +
      " ! audio/x-raw,rate=44100,channels=2 ! audioconvert ! " + soundEncoder + " ! mux.";
  QStringList arguments{"-q"};
  arguments += QString::fromStdString(description).split(' ', Qt::SkipEmptyParts);
  QProcess launch;
  launch.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  launch.setStandardOutputFile(QProcess::nullDevice());
  launch.start("gst-launch-1.0", arguments);
  // A timeout, a crash or a nonzero exit code all count as failure.
  return launch.waitForFinished(60000) && launch.exitStatus() == QProcess::NormalExit &&
         launch.exitCode() == 0;
}

bool MakeJoinedMp3(const std::string& path, double first, double second) {
  const std::string parts[] = {path + ".1", path + ".2"};
  // Only the first part goes through xingmux, so the joined file begins with a header that
  // describes the first part alone.
  bool made =
      RunPipeline(TonePipeline(440, first) + "lamemp3enc ! xingmux ! filesink location=\"" + parts[0] + "\"") &&
      RunPipeline(TonePipeline(440, second) + "lamemp3enc ! filesink location=\"" + parts[1] + "\"");
  if (made) {
    std::ofstream joined(path, std::ios::binary);
    for (const std::string& part : parts) joined << std::ifstream(part, std::ios::binary).rdbuf();
    made = joined.good();
  }
  // Both parts are removed whether the joining succeeded or not.
  for (const std::string& part : parts) std::remove(part.c_str());
  return made;
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Bands are spaced logarithmically from 40 Hz up to 16000 Hz (40×400). Using band+0.5 gives the
// geometric middle of the band: with 30 bands, band 17 comes to about 1318 Hz and band 0 to about
// 44 Hz.
double BandCentre(int32_t band, int32_t bands) { return 40.0 * std::pow(400.0, (band + 0.5) / bands); }

}  // namespace media_files
