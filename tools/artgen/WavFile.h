// WavFile.h — writes mono 16-bit PCM WAV files at 44.1 kHz.
#pragma once

#include <filesystem>
#include <vector>

inline constexpr int kSampleRate = 44100;

// Samples in [-1, 1] (clipped); throws std::runtime_error if the file cannot be written.
void writeWav(const std::filesystem::path& path, const std::vector<float>& samples);
