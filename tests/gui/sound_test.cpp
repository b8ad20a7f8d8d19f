// SPDX-License-Identifier: GPL-3.0-or-later
// The generated sounds, their playing through QtSound (offscreen: no audio device), and the
// module that brings QtSound to the program.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cstdlib>
#include <optional>
#include <ostream>

#include "shell/sound.h"
#include "sound/effects.h"
#include "support/gui.h"

namespace morva {
namespace {

using test::WriteFile;

// Without MORVA_ASSET_DIR set, getenv gives null and the result is an empty string, so the tests
// would look for "/turn.wav".
QString AssetDir() {
  return QString::fromLocal8Bit(std::getenv("MORVA_ASSET_DIR"));
}

// dataBytes is the length of the data chunk in bytes; each sample takes two of them.
struct Pcm {
  int format, channels, rate, bits;
  qsizetype dataBytes;
  QList<qint16> samples;
};

// Reads a canonical wave: RIFF header, a 16-byte fmt chunk, then the data chunk.
std::optional<Pcm> ParseCanonicalWave(const QByteArray& bytes) {
  // Neither reader checks bounds, so the size test has to come first in the condition below: ||
  // stops there for input under 44 bytes.
  const auto u32 = [&bytes](qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
  };
  const auto u16 = [&bytes](qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
  };
  // The RIFF length leaves out its own 8-byte preamble and the data length the whole 44-byte
  // header. With 46778 data bytes the file has 46822, the field at 4 says 46814 and the one at 40
  // says 46778. An extra chunk before the data fails the check at 36.
  if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WAVEfmt " ||
      u32(4) != bytes.size() - 8 || u32(16) != 16 || bytes.mid(36, 4) != "data" ||
      u32(40) != bytes.size() - 44)
    return std::nullopt;
  Pcm pcm{u16(20), u16(22), static_cast<int>(u32(24)), u16(34), bytes.size() - 44, {}};
  // Decodes as 16-bit whatever the header says; the caller checks bits. An odd last byte is
  // dropped.
  for (qsizetype at = 44; at + 1 < bytes.size(); at += 2)
    pcm.samples.append(static_cast<qint16>(u16(at)));
  return pcm;
}

struct SoundCase {
  const char* path;          // under the asset folder, or a resource
  // 46778 bytes are 23389 samples, about 0.53 s at 44100 Hz.
  qsizetype exactDataBytes;  // 0: any
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in SoundCase's namespace;
// failures then show the path instead of raw bytes.
void PrintTo(const SoundCase& sound, std::ostream* out) {
  *out << sound.path;
}

class GeneratedSound : public testing::TestWithParam<SoundCase> {};

TEST_P(GeneratedSound, IsQuietPcmEndingInSilence) {
  const QString path = QString::fromLatin1(GetParam().path);
  // A leading colon marks a Qt resource compiled into the program, which must not get the folder
  // put before it.
  QFile file(path.startsWith(':') ? path : AssetDir() + '/' + path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  const auto pcm = ParseCanonicalWave(file.readAll());
  ASSERT_TRUE(pcm.has_value()) << "not a canonical wave";
  EXPECT_EQ(pcm->format, 1);
  EXPECT_EQ(pcm->channels, 1);
  EXPECT_EQ(pcm->rate, 44100);
  EXPECT_EQ(pcm->bits, 16);
  if (GetParam().exactDataBytes) {
    EXPECT_EQ(pcm->dataBytes, GetParam().exactDataBytes);
  }

  // QSoundEffect cuts about 140 ms off the end.
  qsizetype silent = 0;
  // Counts exact zeros back from the end. The size test comes first, so an all-zero sound stops at
  // its start and is left to the peak check to fail.
  while (silent < pcm->samples.size() && pcm->samples[pcm->samples.size() - 1 - silent] == 0)
    ++silent;
  // 44100 * 140 / 1000 = 6174 samples; multiplying first keeps the integer division exact.
  EXPECT_GE(silent, 44100 * 140 / 1000);

  int peak = 0;
  // Widened to int before abs, since 32768, the magnitude of the lowest sample, does not fit 16
  // bits.
  for (qint16 s : pcm->samples) peak = std::max(peak, std::abs(int{s}));
  // Together the two limits allow peaks from 4097 to 24575.
  EXPECT_GT(peak, 32768 / 8) << "nearly silent";  // above -18 dBFS
  EXPECT_LT(peak, 32768 * 3 / 4) << "too loud";   // below -2.5 dBFS
  EXPECT_LT(std::abs(int{pcm->samples.front()}), 64) << "starts with a click";
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, GeneratedSound,
    testing::Values(SoundCase{"turn.wav", 0}, SoundCase{"deal.wav", 0},
                    SoundCase{"applause.wav", 0}, SoundCase{":/sounds/shuffle.wav", 46778}),
    [](const testing::TestParamInfo<SoundCase>& tested) {
      // Test names may hold no slashes, colons or dots: ":/sounds/shuffle.wav" becomes "shuffle".
      // Two files with the same base name would clash.
      return QFileInfo(QString::fromLatin1(tested.param.path)).baseName().toStdString();
    });

TEST(QtSound, MakesNoEffectUntilTheFirstPlay) {
  QtSound sound(AssetDir());
  EXPECT_EQ(sound.effectFor("turn.wav"), nullptr);
  EXPECT_EQ(sound.effectFor(QtSound::kShuffle), nullptr);
}

TEST(QtSound, FindsFilesInItsFolderAndReusesTheirEffects) {
  // Not in the current folder: that is wherever the player started the program.
  QTemporaryDir elsewhere;
  const QString before = QDir::currentPath();
  // The current folder belongs to the whole process, so it is put back at the end for the tests
  // that follow.
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
  QtSound sound(AssetDir());
  sound.playWave("turn.wav");
  const QSoundEffect* first = sound.effectFor("turn.wav");
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 20; ++i) sound.playWave("turn.wav");
  EXPECT_EQ(sound.effectFor("turn.wav"), first);
  // Loading is asynchronous. The wait also ends on an error, which the status check after it then
  // reports.
  ASSERT_TRUE(QTest::qWaitFor([first] { return first->status() != QSoundEffect::Loading; },
                              test::kPatienceMs));
  EXPECT_EQ(first->status(), QSoundEffect::Ready);
  QDir::setCurrent(before);
}

TEST(QtSound, AMissingFilePlaysNothing) {
  QTemporaryDir empty;
  QtSound sound(empty.path());
  sound.playWave("turn.wav");
  const QSoundEffect* effect = sound.effectFor("turn.wav");
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([effect] { return effect->status() == QSoundEffect::Error; },
                              test::kPatienceMs));
  // Playing again after the error must keep the failed effect, not make another.
  sound.playWave("turn.wav");
  EXPECT_EQ(sound.effectFor("turn.wav"), effect);
}

TEST(QtSound, PlaysTheShuffleFromTheProgramItself) {
  // With nothing in the folder, the shuffle can only become ready from the resource.
  QTemporaryDir empty;
  QtSound sound(empty.path());
  sound.playShuffle();
  const QSoundEffect* effect = sound.effectFor(QtSound::kShuffle);
  ASSERT_NE(effect, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([effect] { return effect->status() != QSoundEffect::Loading; },
                              test::kPatienceMs));
  EXPECT_EQ(effect->status(), QSoundEffect::Ready);
  sound.playShuffle();
  EXPECT_EQ(sound.effectFor(QtSound::kShuffle), effect);
}

TEST(ModuleSound, PlaysThroughTheModuleBuiltBesideTheProgram) {
  ModuleSound sound(QStringLiteral(MORVA_SOUND_MODULE), AssetDir());
  sound.load();
  // The second call checks that loading again does no harm.
  sound.load();
  sound.playWave("turn.wav");
  ASSERT_NE(sound.output(), nullptr) << sound.error().toStdString();
  EXPECT_TRUE(sound.error().isEmpty());
  const auto* effects = dynamic_cast<const QtSound*>(sound.output());
  ASSERT_NE(effects, nullptr);
  const QSoundEffect* turn = effects->effectFor("turn.wav");
  ASSERT_NE(turn, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([turn] { return turn->status() != QSoundEffect::Loading; },
                              test::kPatienceMs));
  EXPECT_EQ(turn->status(), QSoundEffect::Ready);
}

// A module that is missing or is no module at all leaves the game silent, and says why.
TEST(ModuleSound, WithoutAModuleNothingSounds) {
  QTemporaryDir folder;
  const QString notAModule = folder.filePath(QStringLiteral("morva-sound.so"));
  WriteFile(notAModule, "not a library");
  for (const QString& path : {folder.filePath(QStringLiteral("missing.so")), notAModule}) {
    ModuleSound sound(path, AssetDir());
    // No load() here: the error has to turn up without the caller asking for the module.
    sound.playWave("turn.wav");
    sound.playShuffle();
    EXPECT_EQ(sound.output(), nullptr) << path.toStdString();
    EXPECT_FALSE(sound.error().isEmpty()) << path.toStdString();
  }
}

}  // namespace
}  // namespace morva
