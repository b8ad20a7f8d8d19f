// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesises the game's sound effects from seeded noise and writes them as PCM wave files.
// Usage: make_sounds <folder> [<folder for shuffle.wav>]

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
// QSoundEffect drops roughly the last 140 ms of a sound, so that much silence closes each one.
constexpr double kTailSeconds = 0.150;
// The shuffle has a fixed length of 23,389 samples (46,778 bytes of data).
constexpr std::size_t kShuffleSamples = 23389;

using Wave = std::vector<double>;

std::size_t Samples(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kRate));
}
double Seconds(std::size_t sample) {
  return static_cast<double>(sample) / kRate;
}

// A generator of our own, so the files come out byte for byte the same with any library.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed) {}
  double uniform() {  // [0, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) * 0x1.0p-53;
  }
  double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  double white() { return between(-1.0, 1.0); }

 private:
  std::uint64_t state_;
};

// A band-pass biquad with unit gain at its centre.
class BandPass {
 public:
  BandPass(double centre, double q) {
    const double w = 2 * std::numbers::pi * centre / kRate;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    b0_ = alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
  }
  double operator()(double x) {
    const double y = b0_ * (x - x2_) - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A noise burst with a near-instant rise and an exponential fall, added into `wave` at `start`.
void AddBurst(Wave& wave, std::size_t start, double loudness, double decay, double centre, double q,
              Noise& noise) {
  BandPass filter(centre, q);
  const std::size_t rise = Samples(0.0003);
  const std::size_t length = Samples(decay * 7);
  for (std::size_t i = 0; i < length && start + i < wave.size(); ++i) {
    const double t = Seconds(i);
    const double attack = i < rise ? static_cast<double>(i) / static_cast<double>(rise) : 1.0;
    wave[start + i] += loudness * attack * std::exp(-t / decay) * filter(noise.white());
  }
}

// Rounds the ends off, quickly at the start to keep the attack, then scales to the given peak.
void Finish(Wave& wave, double peak) {
  const auto ramp = [&wave](std::size_t length, bool atEnd) {
    length = std::min(length, wave.size() / 2);
    for (std::size_t i = 0; i < length; ++i) {
      const double g = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) /
                                            static_cast<double>(length));
      wave[atEnd ? wave.size() - 1 - i : i] *= g;
    }
  };
  ramp(Samples(0.0003), false);
  ramp(Samples(0.005), true);
  double highest = 0;
  for (double s : wave) highest = std::max(highest, std::abs(s));
  if (highest > 0)
    for (double& s : wave) s *= peak / highest;
}

double SmoothStep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

// The snap of a card turned over: short and bright, so it can sound at every card.
Wave Turn() {
  Noise noise(0x7475726eULL);
  Wave wave(Samples(0.030), 0.0);
  AddBurst(wave, 0, 1.0, 0.0035, 2600, 0.9, noise);
  AddBurst(wave, Samples(0.0015), 0.5, 0.0020, 5200, 1.2, noise);
  // A faint low knock gives the snap some body.
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const double t = Seconds(i);
    wave[i] += 0.25 * std::exp(-t / 0.006) * std::sin(2 * std::numbers::pi * 190 * t);
  }
  Finish(wave, 0.35);
  return wave;
}

// A card sliding across the cloth: soft friction noise swelling and fading, then a light landing.
Wave Deal() {
  Noise noise(0x6465616cULL);
  const double length = 0.200;
  Wave wave(Samples(length), 0.0);
  BandPass low(1500, 0.7);
  BandPass high(4200, 1.0);
  double grain = 1.0;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const double x = Seconds(i) / length;
    const double swell = std::pow(x, 1.2) * std::pow(1 - x, 2.0);  // peaks at about 0.38
    // The cloth's weave makes the friction flicker slightly.
    if (i % 64 == 0) grain = noise.between(0.7, 1.0);
    const double n = noise.white();
    wave[i] = swell * grain * (low(n) + 0.5 * high(n));
  }
  AddBurst(wave, Samples(length * 0.82), 0.1, 0.003, 2200, 0.9, noise);
  Finish(wave, 0.5);
  return wave;
}

// Applause: many claps at random times and loudness, the crowd joining in, then tailing off.
Wave Applause() {
  Noise noise(0x6170706cULL);
  const double length = 2.5;
  Wave wave(Samples(length), 0.0);
  const auto crowd = [](double t) {
    return SmoothStep(t / 0.45) * (1 - SmoothStep((t - 1.2) / (2.45 - 1.2)));
  };
  const double peakRate = 260;  // claps per second with everyone clapping
  const std::size_t step = Samples(0.001);
  for (std::size_t at = 0; at < wave.size(); at += step) {
    const double c = crowd(Seconds(at));
    if (noise.uniform() >= c * peakRate * 0.001) continue;
    const std::size_t start =
        at + static_cast<std::size_t>(noise.uniform() * static_cast<double>(step));
    AddBurst(wave, start, c * noise.between(0.25, 1.0), noise.between(0.0015, 0.0045),
             noise.between(700, 2600), noise.between(1.0, 2.0), noise);
  }
  // Two faint echoes put the claps in a room.
  for (std::size_t i = wave.size(); i-- > 0;) {
    for (auto [delay, gain] : {std::pair{0.019, 0.22}, std::pair{0.041, 0.12}}) {
      const std::size_t d = Samples(delay);
      if (i >= d) wave[i] += gain * wave[i - d];
    }
  }
  Finish(wave, 0.5);
  return wave;
}

// A riffle: a deck's worth of small flicks, coming faster as the thumbs let the cards go.
Wave Shuffle() {
  Noise noise(0x73687566ULL);
  Wave wave(kShuffleSamples - Samples(kTailSeconds), 0.0);
  const double length = Seconds(wave.size());
  double t = 0.004;
  while (t < length - 0.012) {
    const double x = t / length;
    const double level =
        SmoothStep(x / 0.12) * (0.75 + 0.25 * x) * (1 - SmoothStep((x - 0.9) / 0.1));
    AddBurst(wave, Samples(t), level * noise.between(0.5, 1.0), noise.between(0.0006, 0.0012),
             noise.between(2800, 6000), 1.2, noise);
    // A softer flutter of the card's face follows each flick.
    AddBurst(wave, Samples(t + 0.0008), 0.35 * level, 0.0025, noise.between(1000, 1600), 0.8,
             noise);
    t += (0.0105 - 0.0065 * x) * noise.between(0.8, 1.2);
  }
  Finish(wave, 0.45);
  return wave;
}

void PutLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Writes mono 16-bit PCM, padding with silence up to `samples` in all.
bool WriteWave(const std::filesystem::path& path, const Wave& wave, std::size_t samples) {
  const auto dataBytes = static_cast<std::uint32_t>(samples * 2);
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  const auto tag = [&out](const char* four) { out.insert(out.end(), four, four + 4); };
  tag("RIFF");
  PutLittleEndian(out, 36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, 1, 2);  // mono
  PutLittleEndian(out, kRate, 4);
  PutLittleEndian(out, kRate * 2, 4);
  PutLittleEndian(out, 2, 2);
  PutLittleEndian(out, 16, 2);
  tag("data");
  PutLittleEndian(out, dataBytes, 4);
  for (std::size_t i = 0; i < samples; ++i) {
    const double s = i < wave.size() ? std::clamp(wave[i], -1.0, 1.0) : 0.0;
    const auto value = static_cast<std::int16_t>(std::lround(s * 32767));
    PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
  }
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

bool WriteWithTail(const std::filesystem::path& path, const Wave& wave) {
  return WriteWave(path, wave, wave.size() + Samples(kTailSeconds));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: make_sounds <folder> [<folder for shuffle.wav>]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path shuffleFolder = argc == 3 ? argv[2] : argv[1];
  const bool ok = WriteWithTail(folder / "turn.wav", Turn()) &&
                  WriteWithTail(folder / "deal.wav", Deal()) &&
                  WriteWithTail(folder / "applause.wav", Applause()) &&
                  WriteWave(shuffleFolder / "shuffle.wav", Shuffle(), kShuffleSamples);
  if (!ok) {
    std::fprintf(stderr, "make_sounds: cannot write the sounds\n");
    return 1;
  }
  return 0;
}
