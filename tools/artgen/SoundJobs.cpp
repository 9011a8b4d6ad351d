/*
 * Queues one job per effect, each holding its own copies of the path and the synthesis function
 * for later use.
 */
#include "SoundJobs.h"

#include "Sounds.h"
#include "WavFile.h"

void addSoundJobs(std::vector<Job>& jobs, const std::filesystem::path& assets) {
    for (const SoundEffect& effect : soundEffects()) {
        const std::filesystem::path file = assets / "Sounds" / effect.file;
        jobs.push_back({file.string(), [file, synth = effect.synthesise] { writeWav(file, synth()); }});
    }
}
