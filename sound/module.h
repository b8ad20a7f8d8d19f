// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound module's one entry, as the program finds it (shell/sound.h).

namespace morva {

class Sound;

// The module's file name, beside the program in a build.
inline constexpr const char* kSoundModuleFile = "morva-sound.so";
inline constexpr const char* kMakeSoundSymbol = "morva_make_sound";

}  // namespace morva

// A new sound output playing the files of the folder given (UTF-8); the caller owns it.
extern "C" morva::Sound* morva_make_sound(const char* folderUtf8);
