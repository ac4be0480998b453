#include "platform/media/MediaGStreamer.h"

#include <gst/app/gstappsink.h>
#include <gst/audio/audio.h>
#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>
#include <gst/video/video.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/ResponsiveWait.h"
#include "platform/media/MediaMeter.h"
#include "platform/media/SoundCard.h"

namespace platform {

namespace {

// playbin's flags (GstPlayFlags is not in a public header).
constexpr guint kPlayVideo = 0x1;
constexpr guint kPlayAudio = 0x2;
constexpr guint kNativeAudio = 0x20;

// equalizer-nbands band types (GstIirEqualizerBandType).
constexpr gint kLowShelf = 1;
constexpr gint kHighShelf = 2;
constexpr double kBassHz = 250.0;
constexpr double kTrebleHz = 4000.0;
constexpr double kShelfDb = 12.0;

GstClockTime Nanoseconds(double seconds) {
  return static_cast<GstClockTime>(std::max(0.0, seconds) * static_cast<double>(GST_SECOND));
}

// --- Audio output ------------------------------------------------------------

// Fake: the silent sink, asked for by name. Named: a sink asked for by name,
// or the sound server's sink found on a machine without a card. System:
// autoaudiosink's pick. None: no sound device could be opened, and the
// silent sink plays.
enum class SinkKind { Fake, Named, System, None };

struct SinkChoice {
  SinkKind kind = SinkKind::Fake;
  std::string name;
};

std::atomic<bool> g_deviceFailed{false};

// Whether a sink of `factory` opens its device (or reaches its server) when
// going to READY and, when `accepts` is given, is then one it accepts.
bool SinkOpens(const char* factory, bool (*accepts)(GstElement* sink) = nullptr) {
  GstElement* sink = gst_element_factory_make(factory, nullptr);
  if (!sink) return false;
  gst_object_ref_sink(sink);
  const bool opens =
      gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE && (!accepts || accepts(sink));
  gst_element_set_state(sink, GST_STATE_NULL);
  gst_object_unref(sink);
  return opens;
}

// Whether autoaudiosink, gone to READY, settled on a real device's sink: it
// takes a fake one of its own when nothing opens.
bool HoldsNoFakeSink(GstElement* sink) {
  if (!GST_IS_BIN(sink)) return true;
  bool real = true;
  GstIterator* it = gst_bin_iterate_elements(GST_BIN(sink));
  GValue item = G_VALUE_INIT;
  while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
    GstElementFactory* factory = gst_element_get_factory(GST_ELEMENT(g_value_get_object(&item)));
    const gchar* name = factory ? gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)) : "";
    if (g_str_has_prefix(name, "fake")) real = false;
    g_value_reset(&item);
  }
  g_value_unset(&item);
  gst_iterator_free(it);
  return real;
}

// The output found on the machine. With a sound card it is autoaudiosink's
// pick. Without one only a sound server can play: autoaudiosink tries the
// servers' sinks first, but when none answers it goes on to the sinks that
// open a card through ALSA (alsasink, and openalsink's ALSA backend), and
// with no card these print a screenful of ALSA's and OpenAL's complaints on
// the terminal. So without a card only the servers' sinks are tried; they
// fail quietly.
SinkChoice SystemSinkChoice() {
  if (SoundCardPresent())
    return SinkChoice{SinkOpens("autoaudiosink", HoldsNoFakeSink) ? SinkKind::System : SinkKind::None, ""};
  for (const char* server : {"pulsesink", "jackaudiosink"})
    if (SinkOpens(server)) return SinkChoice{SinkKind::Named, server};
  return SinkChoice{SinkKind::None, ""};
}

void WarnNoDevice() {
  static std::once_flag once;
  std::call_once(once, [] { qWarning("No sound device could be opened: playing to a silent sink."); });
}

// The sink asked for in VORN_AUDIO_SINK, if any: "fakesink" for silence.
QByteArray SinkAskedFor() { return qgetenv("VORN_AUDIO_SINK"); }

const SinkChoice& AudioSinkChoice() {
  static const SinkChoice choice = [] {
    const QByteArray wanted = SinkAskedFor();
    if (wanted == "fakesink") return SinkChoice{SinkKind::Fake, ""};
    if (!wanted.isEmpty()) return SinkChoice{SinkKind::Named, wanted.toStdString()};
    SinkChoice found = SystemSinkChoice();
    if (found.kind == SinkKind::None) WarnNoDevice();
    return found;
  }();
  return choice;
}

bool UseFakeSink() {
  const SinkKind kind = AudioSinkChoice().kind;
  return g_deviceFailed || kind == SinkKind::Fake || kind == SinkKind::None;
}

GstElement* MakeAudioSink(bool fake) {
  if (!fake) {
    const SinkChoice& choice = AudioSinkChoice();
    const char* factory = choice.kind == SinkKind::Named ? choice.name.c_str() : "autoaudiosink";
    if (GstElement* sink = gst_element_factory_make(factory, nullptr)) return sink;
  }
  GstElement* sink = gst_element_factory_make("fakesink", nullptr);
  if (sink) g_object_set(sink, "sync", TRUE, nullptr);
  return sink;
}

// Those who wait to learn whether there is a sound device, until the
// start-up has chosen the audio output.
std::mutex g_settleMutex;
bool g_settled = false;
std::vector<std::function<void(bool)>> g_awaitingDevice;

bool NoSoundDevice() { return g_deviceFailed || AudioSinkChoice().kind == SinkKind::None; }

// Runs `call` on the event-loop thread.
void OnEventLoop(std::function<void()> call) {
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
  else
    call();
}

// --- Channel layouts ---------------------------------------------------------

ChannelPlace PlaceOf(GstAudioChannelPosition position, int index) {
  switch (position) {
    case GST_AUDIO_CHANNEL_POSITION_FRONT_LEFT:
    case GST_AUDIO_CHANNEL_POSITION_REAR_LEFT:
    case GST_AUDIO_CHANNEL_POSITION_SIDE_LEFT:
    case GST_AUDIO_CHANNEL_POSITION_FRONT_LEFT_OF_CENTER:
    case GST_AUDIO_CHANNEL_POSITION_WIDE_LEFT:
    case GST_AUDIO_CHANNEL_POSITION_SURROUND_LEFT:
    case GST_AUDIO_CHANNEL_POSITION_TOP_FRONT_LEFT:
    case GST_AUDIO_CHANNEL_POSITION_TOP_REAR_LEFT:
    case GST_AUDIO_CHANNEL_POSITION_TOP_SIDE_LEFT:
    case GST_AUDIO_CHANNEL_POSITION_BOTTOM_FRONT_LEFT:
      return ChannelPlace::Left;
    case GST_AUDIO_CHANNEL_POSITION_FRONT_RIGHT:
    case GST_AUDIO_CHANNEL_POSITION_REAR_RIGHT:
    case GST_AUDIO_CHANNEL_POSITION_SIDE_RIGHT:
    case GST_AUDIO_CHANNEL_POSITION_FRONT_RIGHT_OF_CENTER:
    case GST_AUDIO_CHANNEL_POSITION_WIDE_RIGHT:
    case GST_AUDIO_CHANNEL_POSITION_SURROUND_RIGHT:
    case GST_AUDIO_CHANNEL_POSITION_TOP_FRONT_RIGHT:
    case GST_AUDIO_CHANNEL_POSITION_TOP_REAR_RIGHT:
    case GST_AUDIO_CHANNEL_POSITION_TOP_SIDE_RIGHT:
    case GST_AUDIO_CHANNEL_POSITION_BOTTOM_FRONT_RIGHT:
      return ChannelPlace::Right;
    case GST_AUDIO_CHANNEL_POSITION_NONE:
      // Unplaced channels alternate, so two of them read as a stereo pair.
      return index % 2 == 0 ? ChannelPlace::Left : ChannelPlace::Right;
    default:
      return ChannelPlace::Centre;
  }
}

// --- Sessions ----------------------------------------------------------------

class GstSession : public QObject, public MediaSession {
 public:
  ~GstSession() override;

  bool Build(const std::string& uri, bool video, bool sound, bool fakeAudio);
  // Pauses at the start and waits until the first data has arrived, an
  // error was posted, or the time limit passed. True when paused.
  bool Preroll();
  // From now on, ends, errors and pictures reach the callbacks; a picture
  // that came while opening is handed on now.
  void Arm();

  void Play() override {
    playing_ = true;
    SetState(GST_STATE_PLAYING);
  }
  void Pause() override {
    playing_ = running_ = false;
    SetState(GST_STATE_PAUSED);
  }
  double Position() override;
  void Seek(double seconds) override;
  void SetTone(const ToneSettings& tone) override;
  void SetMetering(bool on) override { metering_ = on; }
  bool MeasureLevels(int32_t bands, float* left, float* right) override;

 private:
  // The sound output: the metering tap, the tone and volume stage and the
  // sink, in one bin.
  GstElement* MakeAudioOutput(GstElement* sink);
  GstElement* MakeVideoSink();
  void SetState(GstState state);
  // The position the sink reports, carried forward with the clock.
  double SinkPosition();
  // Hands a buffer's samples to the meter, in frames.
  void PushBuffer(GstBuffer* buffer, double time);
  // The mapped samples as frames: as they are when interleaved, woven into
  // `woven_` when the decoder delivered one plane per channel.
  const guint8* Interleaved(const GstAudioBuffer& mapped);
  // Hands `frames` interleaved frames of the negotiated format to the meter.
  void PushFrames(const guint8* data, size_t frames, double time);
  void TakeFrame(GstSample* sample);
  // Queues the delivery of the waiting frame; frameMutex_ is held.
  void PostFrame();
  void DeliverFrame();
  void Ended();
  void Failed(const std::string& message);

  // Puts the metering tap on `pad`.
  void Tap(GstPad* pad);

  static GstBusSyncReply OnBusMessage(GstBus* bus, GstMessage* message, gpointer self);
  static void OnPlaySinkPad(GstElement* playsink, GstPad* pad, gpointer self);
  static GstPadProbeReturn OnAudio(GstPad* pad, GstPadProbeInfo* info, gpointer self);
  static GstFlowReturn OnVideoSample(GstAppSink* sink, gpointer self);
  static GstFlowReturn OnVideoPreroll(GstAppSink* sink, gpointer self);

  GstElement* playbin_ = nullptr;
  GstElement* audioSink_ = nullptr;
  bool hasSound_ = false;
  GstElement* equalizer_ = nullptr;
  GstElement* volume_ = nullptr;
  std::atomic<bool> armed_{false};
  std::atomic<bool> errorSeen_{false};
  std::atomic<bool> metering_{false};
  // The position: the sink's last answer, when it was given, and whether
  // playback is running steadily so that the answer can be carried forward.
  static constexpr qint64 kPositionRefreshMs = 400;
  double lastPosition_ = 0;
  // The stream's length as the pipeline tells it once paused at the start
  // (0 when it does not know).
  double duration_ = 0;
  // The last position handed out: the play position never runs backwards,
  // except by a seek.
  double shown_ = 0;
  QElapsedTimer queried_;
  bool playing_ = false;
  bool running_ = false;

  // Streaming-thread state of the metering tap.
  AudioMeter meter_;
  std::mutex segmentMutex_;
  GstSegment segment_;
  std::atomic<int> channels_{0};
  // The negotiated sound: format, channels and layout.
  GstAudioInfo audio_;
  // Planar samples are woven into frames here first.
  std::vector<guint8> woven_;
  // Other formats are unpacked into these first.
  std::vector<guint8> unpacked_;
  std::vector<float> scaled_;

  std::mutex frameMutex_;
  QImage frame_;
  bool framePosted_ = false;
};

GstSession::~GstSession() {
  if (!playbin_) return;
  // Going to NULL joins the streaming threads, so nothing posts to this
  // object afterwards; calls already queued die with it.
  gst_element_set_state(playbin_, GST_STATE_NULL);
  if (GstElement* playsink = gst_bin_get_by_name(GST_BIN(playbin_), "playsink")) {
    g_signal_handlers_disconnect_by_data(playsink, this);
    gst_object_unref(playsink);
  }
  GstBus* bus = gst_element_get_bus(playbin_);
  gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
  gst_object_unref(bus);
  if (audioSink_) gst_object_unref(audioSink_);
  gst_object_unref(playbin_);
}

bool GstSession::Build(const std::string& uri, bool video, bool sound, bool fakeAudio) {
  hasSound_ = sound;
  gst_segment_init(&segment_, GST_FORMAT_TIME);
  gst_audio_info_init(&audio_);
  playbin_ = gst_element_factory_make("playbin", nullptr);
  if (!playbin_) return false;
  gst_object_ref_sink(playbin_);
  GstElement* audioSink = MakeAudioSink(fakeAudio);
  if (!audioSink) return false;
  // Kept to ask for the position being heard: cheaper than asking the whole
  // playbin, and for metering the very position wanted.
  audioSink_ = GST_ELEMENT(gst_object_ref(audioSink));
  GstElement* output = MakeAudioOutput(audioSink);
  if (!output) return false;
  // The output bin converts what it needs itself.
  guint flags = kPlayAudio | kNativeAudio;
  if (video) flags |= kPlayVideo;
  g_object_set(playbin_, "uri", uri.c_str(), "flags", flags, "audio-sink", output, nullptr);
  // The metering tap sits where the decoded sound enters playbin's sink
  // stage, ahead of the queue in front of the sink. That queue holds up to a
  // second of sound, so the meter has the samples around the position being
  // heard, later ones included, and can centre every analysis window on it.
  if (GstElement* playsink = gst_bin_get_by_name(GST_BIN(playbin_), "playsink")) {
    g_signal_connect(playsink, "pad-added", G_CALLBACK(&GstSession::OnPlaySinkPad), this);
    gst_object_unref(playsink);
  } else if (GstPad* tap = gst_element_get_static_pad(equalizer_, "sink")) {
    Tap(tap);
    gst_object_unref(tap);
  }
  if (video) {
    GstElement* videoSink = MakeVideoSink();
    if (!videoSink) return false;
    g_object_set(playbin_, "video-sink", videoSink, nullptr);
  }
  GstBus* bus = gst_element_get_bus(playbin_);
  gst_bus_set_sync_handler(bus, &GstSession::OnBusMessage, this, nullptr);
  gst_object_unref(bus);
  return true;
}

GstElement* GstSession::MakeAudioOutput(GstElement* sink) {
  GstElement* bin = gst_bin_new(nullptr);
  GstElement* convert = gst_element_factory_make("audioconvert", nullptr);
  equalizer_ = gst_element_factory_make("equalizer-nbands", nullptr);
  volume_ = gst_element_factory_make("volume", nullptr);
  GstElement* convertOut = gst_element_factory_make("audioconvert", nullptr);
  GstElement* resample = gst_element_factory_make("audioresample", nullptr);
  if (!convert || !equalizer_ || !volume_ || !convertOut || !resample) {
    for (GstElement* e : {convert, equalizer_, volume_, convertOut, resample, sink})
      if (e) gst_object_unref(gst_object_ref_sink(e));
    gst_object_unref(gst_object_ref_sink(bin));
    equalizer_ = volume_ = nullptr;
    return nullptr;
  }
  // Bass and treble as a low and a high shelf, each reaching its full gain
  // about an octave and more beyond its corner (half the gain at the corner).
  g_object_set(equalizer_, "num-bands", 2, nullptr);
  const std::pair<gint, double> shelves[] = {{kLowShelf, kBassHz}, {kHighShelf, kTrebleHz}};
  for (guint i = 0; i < 2; ++i) {
    GObject* band = gst_child_proxy_get_child_by_index(GST_CHILD_PROXY(equalizer_), i);
    if (!band) continue;
    g_object_set(band, "type", shelves[i].first, "freq", shelves[i].second, "bandwidth", shelves[i].second, "gain",
                 0.0, nullptr);
    g_object_unref(band);
  }

  // The tone stage sits next to the sink, after playbin's queue, so that a
  // change of bass, treble or volume is heard at once and the samples metered
  // are the ones about to be heard.
  // The first conversion gives the equalizer a format it takes (16-bit or
  // float sound passes unconverted).
  gst_bin_add_many(GST_BIN(bin), convert, equalizer_, volume_, convertOut, resample, sink, nullptr);
  gst_element_link_many(convert, equalizer_, volume_, convertOut, resample, sink, nullptr);
  GstPad* pad = gst_element_get_static_pad(convert, "sink");
  gst_element_add_pad(bin, gst_ghost_pad_new("sink", pad));
  gst_object_unref(pad);
  return bin;
}

void GstSession::Tap(GstPad* pad) {
  // The signal before the tone and volume stage.
  gst_pad_add_probe(pad,
                    static_cast<GstPadProbeType>(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM |
                                                 GST_PAD_PROBE_TYPE_EVENT_FLUSH),
                    &GstSession::OnAudio, this, nullptr);
}

void GstSession::OnPlaySinkPad(GstElement*, GstPad* pad, gpointer data) {
  if (GST_PAD_DIRECTION(pad) != GST_PAD_SINK) return;
  gchar* name = gst_pad_get_name(pad);
  const bool sound = name && g_str_has_prefix(name, "audio");
  g_free(name);
  if (sound) static_cast<GstSession*>(data)->Tap(pad);
}

GstElement* GstSession::MakeVideoSink() {
  GstElement* sink = gst_element_factory_make("appsink", nullptr);
  if (!sink) return nullptr;
  GstCaps* caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRx", nullptr);
  g_object_set(sink, "caps", caps, "sync", TRUE, "max-buffers", 2u, "drop", TRUE, "enable-last-sample", FALSE,
               nullptr);
  gst_caps_unref(caps);
  GstAppSinkCallbacks callbacks{};
  callbacks.new_sample = &GstSession::OnVideoSample;
  callbacks.new_preroll = &GstSession::OnVideoPreroll;
  gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);
  return sink;
}

bool GstSession::Preroll() {
  if (gst_element_set_state(playbin_, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) return false;
  QElapsedTimer clock;
  clock.start();
  const qint64 limit = static_cast<qint64>(GStreamerBackend::kOpenTimeoutSeconds * 1000);
  // The window keeps painting while the pipeline fills.
  GstStateChangeReturn r = GST_STATE_CHANGE_ASYNC;
  WaitResponsively([&] {
    r = gst_element_get_state(playbin_, nullptr, nullptr, 0);
    return errorSeen_ || r != GST_STATE_CHANGE_ASYNC || clock.elapsed() >= limit;
  });
  const bool paused = !errorSeen_ && (r == GST_STATE_CHANGE_SUCCESS || r == GST_STATE_CHANGE_NO_PREROLL);
  gint64 duration = 0;
  if (paused && gst_element_query_duration(playbin_, GST_FORMAT_TIME, &duration) && duration > 0)
    duration_ = static_cast<double>(duration) / static_cast<double>(GST_SECOND);
  return paused;
}

void GstSession::SetState(GstState state) {
  if (playbin_) gst_element_set_state(playbin_, state);
}

double GstSession::Position() {
  // Carried forward from an answer given before a real sink had started, the
  // position may run ahead of the sink's next answer; it then waits for the
  // sink instead of going back.
  shown_ = std::max(shown_, SinkPosition());
  return shown_;
}

double GstSession::SinkPosition() {
  // While playing steadily (the last two answers moved on), the sink's
  // position runs with the clock: the answer of a moment ago plus the time
  // since, asking the sink afresh a few times a second.
  // Carried forward, it stays short of the stream's length, which the sink
  // may have reached before the end's message has been handled here. From
  // the length on, the sink is asked at every reading: the length learnt at
  // the start can fall short of what plays (estimated from the bit rate, or
  // read from the header of the first of two MP3 files joined end to end),
  // and past it only the sink knows how far the sound has come and where it
  // stops.
  if (playing_ && running_ && queried_.isValid() && queried_.elapsed() < kPositionRefreshMs) {
    const double carried = lastPosition_ + static_cast<double>(queried_.nsecsElapsed()) / 1e9;
    if (duration_ <= 0 || carried < duration_) return carried;
  }
  // The sound's sink knows what is heard now; a movie without sound asks the
  // whole pipeline.
  gint64 position = 0;
  const bool known = (hasSound_ && audioSink_ && gst_element_query_position(audioSink_, GST_FORMAT_TIME, &position)) ||
                     (playbin_ && gst_element_query_position(playbin_, GST_FORMAT_TIME, &position));
  if (known && position >= 0) {
    const double seconds = static_cast<double>(position) / static_cast<double>(GST_SECOND);
    running_ = playing_ && queried_.isValid() && seconds > lastPosition_;
    lastPosition_ = seconds;
  }
  queried_.start();
  return lastPosition_;
}

void GstSession::Seek(double seconds) {
  if (!playbin_ || !std::isfinite(seconds)) return;
  if (gst_element_seek_simple(playbin_, GST_FORMAT_TIME,
                              static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                              static_cast<gint64>(Nanoseconds(seconds)))) {
    lastPosition_ = std::max(0.0, seconds);
    shown_ = lastPosition_;
    running_ = false;
  }
}

void GstSession::SetTone(const ToneSettings& tone) {
  if (equalizer_) {
    const double gains[] = {std::clamp(tone.bass, -255, 255) / 255.0 * kShelfDb,
                            std::clamp(tone.treble, -255, 255) / 255.0 * kShelfDb};
    for (guint i = 0; i < 2; ++i) {
      GObject* band = gst_child_proxy_get_child_by_index(GST_CHILD_PROXY(equalizer_), i);
      if (!band) continue;
      g_object_set(band, "gain", gains[i], nullptr);
      g_object_unref(band);
    }
  }
  if (volume_) g_object_set(volume_, "volume", std::clamp(tone.volume, 0, 512) / 256.0, nullptr);
}

bool GstSession::MeasureLevels(int32_t bands, float* left, float* right) {
  if (!metering_) return false;
  return meter_.Measure(Position(), bands, left, right);
}

namespace {

// Weaves one plane per channel into frames of `Sample`-sized samples.
template <typename Sample>
void Weave(const GstAudioBuffer& planar, size_t channels, size_t frames, guint8* out) {
  auto* to = reinterpret_cast<Sample*>(out);
  for (size_t c = 0; c < channels; ++c) {
    const auto* from = static_cast<const Sample*>(planar.planes[c]);
    for (size_t f = 0; f < frames; ++f) to[f * channels + c] = from[f];
  }
}

}  // namespace

void GstSession::PushBuffer(GstBuffer* buffer, double time) {
  const int channels = GST_AUDIO_INFO_CHANNELS(&audio_);
  if (channels == 0) return;
  // Planar buffers say where each channel's plane starts in their audio meta.
  if (GST_AUDIO_INFO_LAYOUT(&audio_) == GST_AUDIO_LAYOUT_NON_INTERLEAVED && !gst_buffer_get_audio_meta(buffer)) return;
  GstAudioBuffer mapped;
  if (!gst_audio_buffer_map(&mapped, &audio_, buffer, GST_MAP_READ)) return;
  // A meta that disagrees with the caps leaves nothing the meter can follow.
  if (GST_AUDIO_BUFFER_CHANNELS(&mapped) == channels)
    PushFrames(Interleaved(mapped), GST_AUDIO_BUFFER_N_SAMPLES(&mapped), time);
  gst_audio_buffer_unmap(&mapped);
}

const guint8* GstSession::Interleaved(const GstAudioBuffer& mapped) {
  if (mapped.n_planes == 1) return static_cast<const guint8*>(mapped.planes[0]);
  // One plane per channel, as the MP3 and AAC decoders deliver them.
  const size_t channels = static_cast<size_t>(mapped.n_planes);
  const size_t frames = GST_AUDIO_BUFFER_N_SAMPLES(&mapped);
  const size_t width = static_cast<size_t>(GST_AUDIO_BUFFER_BPS(&mapped));
  woven_.resize(frames * channels * width);
  switch (width) {
    case 2: Weave<uint16_t>(mapped, channels, frames, woven_.data()); break;
    case 4: Weave<uint32_t>(mapped, channels, frames, woven_.data()); break;
    case 8: Weave<uint64_t>(mapped, channels, frames, woven_.data()); break;
    default:
      for (size_t c = 0; c < channels; ++c) {
        const auto* from = static_cast<const guint8*>(mapped.planes[c]);
        for (size_t f = 0; f < frames; ++f) std::memcpy(&woven_[(f * channels + c) * width], from + f * width, width);
      }
      break;
  }
  return woven_.data();
}

void GstSession::PushFrames(const guint8* data, size_t frames, double time) {
  if (frames == 0) return;
  const size_t channels = static_cast<size_t>(GST_AUDIO_INFO_CHANNELS(&audio_));
  switch (GST_AUDIO_INFO_FORMAT(&audio_)) {
    case GST_AUDIO_FORMAT_F32:
      meter_.Push(reinterpret_cast<const float*>(data), frames, time);
      break;
    case GST_AUDIO_FORMAT_S16:
      meter_.Push(reinterpret_cast<const int16_t*>(data), frames, time);
      break;
    case GST_AUDIO_FORMAT_F64:
      meter_.Push(reinterpret_cast<const double*>(data), frames, time);
      break;
    default: {
      // Any other format is unpacked to 32-bit integers or doubles first.
      const GstAudioFormatInfo* info = audio_.finfo;
      if (!info || !info->unpack_func) break;
      const bool wide = info->unpack_format == GST_AUDIO_FORMAT_F64;
      unpacked_.resize(frames * channels * (wide ? sizeof(double) : sizeof(gint32)));
      info->unpack_func(info, GST_AUDIO_PACK_FLAG_NONE, unpacked_.data(), data, static_cast<gint>(frames * channels));
      if (wide) {
        meter_.Push(reinterpret_cast<const double*>(unpacked_.data()), frames, time);
        break;
      }
      scaled_.resize(frames * channels);
      const auto* wholes = reinterpret_cast<const gint32*>(unpacked_.data());
      for (size_t i = 0; i < scaled_.size(); ++i) scaled_[i] = static_cast<float>(wholes[i]) / 2147483648.0f;
      meter_.Push(scaled_.data(), frames, time);
      break;
    }
  }
}

void GstSession::TakeFrame(GstSample* sample) {
  GstVideoInfo info;
  GstCaps* caps = gst_sample_get_caps(sample);
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  if (!caps || !buffer || !gst_video_info_from_caps(&info, caps)) return;
  GstVideoFrame frame;
  if (!gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) return;
  const QImage view(static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)), GST_VIDEO_FRAME_WIDTH(&frame),
                    GST_VIDEO_FRAME_HEIGHT(&frame), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0), QImage::Format_RGB32);
  QImage copy = view.copy();
  gst_video_frame_unmap(&frame);
  std::lock_guard lock(frameMutex_);
  frame_ = std::move(copy);
  // One delivery at a time: frames that arrive meanwhile replace the waiting
  // one. While opening, the event loop runs before a player has taken the
  // session: the frame waits until the session is armed.
  if (!framePosted_ && armed_) PostFrame();
}

void GstSession::PostFrame() {
  framePosted_ = true;
  QMetaObject::invokeMethod(this, [this] { DeliverFrame(); }, Qt::QueuedConnection);
}

void GstSession::Arm() {
  armed_ = true;
  std::lock_guard lock(frameMutex_);
  if (!framePosted_ && !frame_.isNull()) PostFrame();
}

void GstSession::DeliverFrame() {
  QImage frame;
  {
    std::lock_guard lock(frameMutex_);
    frame = std::move(frame_);
    frame_ = QImage();
    framePosted_ = false;
  }
  if (callbacks_.frame && !frame.isNull()) callbacks_.frame(frame);
}

void GstSession::Ended() {
  playing_ = running_ = false;
  // At the end the position is where the sink really stopped: a position
  // carried forward with the clock before the end was known does not stand.
  queried_.invalidate();
  shown_ = SinkPosition();
  if (callbacks_.ended) callbacks_.ended();
}

void GstSession::Failed(const std::string& message) {
  qWarning("Playback failed: %s", message.c_str());
  Pause();
  if (callbacks_.failed) callbacks_.failed(message);
}

GstBusSyncReply GstSession::OnBusMessage(GstBus*, GstMessage* message, gpointer data) {
  auto* self = static_cast<GstSession*>(data);
  switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
      if (self->armed_) QMetaObject::invokeMethod(self, [self] { self->Ended(); }, Qt::QueuedConnection);
      break;
    case GST_MESSAGE_ERROR: {
      GError* error = nullptr;
      gchar* debug = nullptr;
      gst_message_parse_error(message, &error, &debug);
      const std::string text = error && error->message ? error->message : "unknown error";
      g_clear_error(&error);
      g_free(debug);
      self->errorSeen_ = true;
      if (self->armed_)
        QMetaObject::invokeMethod(self, [self, text] { self->Failed(text); }, Qt::QueuedConnection);
      break;
    }
    default:
      break;
  }
  // A dropped message is ours to release: each one holds its source, and so
  // the pipeline, alive.
  gst_message_unref(message);
  return GST_BUS_DROP;
}

GstPadProbeReturn GstSession::OnAudio(GstPad*, GstPadProbeInfo* info, gpointer data) {
  auto* self = static_cast<GstSession*>(data);
  if (info->type & GST_PAD_PROBE_TYPE_BUFFER) {
    // Samples are kept from the first buffer on, also while metering is off,
    // so that levels are there from the first moment metering is asked for.
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    const int channels = self->channels_;
    if (!buffer || channels <= 0 || !GST_BUFFER_PTS_IS_VALID(buffer)) return GST_PAD_PROBE_OK;
    guint64 streamTime;
    {
      std::lock_guard lock(self->segmentMutex_);
      streamTime = gst_segment_to_stream_time(&self->segment_, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
    }
    if (streamTime == GST_CLOCK_TIME_NONE) return GST_PAD_PROBE_OK;
    self->PushBuffer(buffer, static_cast<double>(streamTime) / static_cast<double>(GST_SECOND));
    return GST_PAD_PROBE_OK;
  }
  GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
  if (!event) return GST_PAD_PROBE_OK;
  switch (GST_EVENT_TYPE(event)) {
    case GST_EVENT_CAPS: {
      GstCaps* caps = nullptr;
      gst_event_parse_caps(event, &caps);
      GstAudioInfo audio;
      if (caps && gst_audio_info_from_caps(&audio, caps)) {
        std::vector<ChannelPlace> places;
        for (int c = 0; c < GST_AUDIO_INFO_CHANNELS(&audio); ++c)
          places.push_back(PlaceOf(GST_AUDIO_INFO_POSITION(&audio, c), c));
        self->meter_.Configure(GST_AUDIO_INFO_RATE(&audio), AudioMeter::FoldsFor(places));
        self->audio_ = audio;
        self->channels_ = GST_AUDIO_INFO_CHANNELS(&audio);
      }
      break;
    }
    case GST_EVENT_SEGMENT: {
      const GstSegment* segment = nullptr;
      gst_event_parse_segment(event, &segment);
      if (segment && segment->format == GST_FORMAT_TIME) {
        std::lock_guard lock(self->segmentMutex_);
        gst_segment_copy_into(segment, &self->segment_);
      }
      break;
    }
    case GST_EVENT_FLUSH_STOP:
      self->meter_.Clear();
      break;
    default:
      break;
  }
  return GST_PAD_PROBE_OK;
}

GstFlowReturn GstSession::OnVideoSample(GstAppSink* sink, gpointer data) {
  if (GstSample* sample = gst_app_sink_pull_sample(sink)) {
    static_cast<GstSession*>(data)->TakeFrame(sample);
    gst_sample_unref(sample);
  }
  return GST_FLOW_OK;
}

GstFlowReturn GstSession::OnVideoPreroll(GstAppSink* sink, gpointer data) {
  if (GstSample* sample = gst_app_sink_pull_preroll(sink)) {
    static_cast<GstSession*>(data)->TakeFrame(sample);
    gst_sample_unref(sample);
  }
  return GST_FLOW_OK;
}

std::string FileUri(const std::string& path) {
  GError* error = nullptr;
  gchar* uri = gst_filename_to_uri(path.c_str(), &error);
  g_clear_error(&error);
  if (!uri) return {};
  std::string text = uri;
  g_free(uri);
  return text;
}

std::unique_ptr<GstSession> TryOpen(const std::string& uri, const MediaInfo& info, bool fakeAudio) {
  auto session = std::make_unique<GstSession>();
  if (!session->Build(uri, info.pictureHeight > 0, !info.soundChannels.empty(), fakeAudio) || !session->Preroll())
    return nullptr;
  session->Arm();
  return session;
}

}  // namespace

std::optional<MediaInfo> GStreamerBackend::Discover(const std::string& path) {
  AwaitMediaStartUp();
  const std::string uri = FileUri(path);
  if (uri.empty()) return std::nullopt;
  GError* error = nullptr;
  GstDiscoverer* discoverer = gst_discoverer_new(Nanoseconds(kOpenTimeoutSeconds), &error);
  g_clear_error(&error);
  if (!discoverer) return std::nullopt;
  GstDiscovererInfo* found = gst_discoverer_discover_uri(discoverer, uri.c_str(), &error);
  g_clear_error(&error);
  std::optional<MediaInfo> result;
  if (found && gst_discoverer_info_get_result(found) == GST_DISCOVERER_OK) {
    MediaInfo info;
    GList* pictures = gst_discoverer_info_get_video_streams(found);
    for (GList* l = pictures; l; l = l->next) {
      auto* picture = GST_DISCOVERER_VIDEO_INFO(l->data);
      // A still picture (cover art, an image file) is no moving picture.
      if (gst_discoverer_video_info_is_image(picture)) continue;
      ++info.streamCount;
      if (info.pictureHeight == 0)
        info.pictureHeight = static_cast<int32_t>(gst_discoverer_video_info_get_height(picture));
    }
    gst_discoverer_stream_info_list_free(pictures);
    GList* sounds = gst_discoverer_info_get_audio_streams(found);
    for (GList* l = sounds; l; l = l->next) {
      info.soundChannels.push_back(
          static_cast<int32_t>(gst_discoverer_audio_info_get_channels(GST_DISCOVERER_AUDIO_INFO(l->data))));
      ++info.streamCount;
    }
    gst_discoverer_stream_info_list_free(sounds);
    GList* subtitles = gst_discoverer_info_get_subtitle_streams(found);
    info.streamCount += static_cast<int32_t>(g_list_length(subtitles));
    gst_discoverer_stream_info_list_free(subtitles);
    const GstClockTime duration = gst_discoverer_info_get_duration(found);
    if (GST_CLOCK_TIME_IS_VALID(duration)) info.duration = static_cast<double>(duration) / GST_SECOND;
    if (info.pictureHeight > 0 || !info.soundChannels.empty()) result = info;
  }
  if (found) g_object_unref(found);
  g_object_unref(discoverer);
  return result;
}

std::unique_ptr<MediaSession> GStreamerBackend::Open(const std::string& path, const MediaInfo& info) {
  AwaitMediaStartUp();
  const std::string uri = FileUri(path);
  if (uri.empty()) return nullptr;
  const bool fake = UseFakeSink();
  if (auto session = TryOpen(uri, info, fake)) return session;
  if (fake) return nullptr;
  // The file may be fine and the sound device the problem: try silently.
  auto session = TryOpen(uri, info, true);
  if (session) {
    g_deviceFailed = true;
    WarnNoDevice();
  }
  return session;
}

void SettleAudioSink() {
  AudioSinkChoice();
  std::vector<std::function<void(bool)>> waiting;
  {
    std::lock_guard lock(g_settleMutex);
    g_settled = true;
    waiting.swap(g_awaitingDevice);
  }
  const bool missing = NoSoundDevice();
  for (auto& then : waiting) OnEventLoop([then = std::move(then), missing] { then(missing); });
}

void WhenSoundDeviceKnown(std::function<void(bool missing)> then) {
  bool settled = false;
  bool known = false;
  {
    std::lock_guard lock(g_settleMutex);
    // Before the start-up has chosen, a card or a sink asked for by name
    // tells at once that there is something to play on.
    settled = g_settled;
    known = settled || !SinkAskedFor().isEmpty() || SoundCardPresent();
    if (!known) g_awaitingDevice.push_back(std::move(then));
  }
  if (!known) {
    BeginMediaStartUp();
    return;
  }
  then(settled ? NoSoundDevice() : g_deviceFailed.load());
}

}  // namespace platform
