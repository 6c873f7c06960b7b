/*
 * Makes one sound asset from each line of the text files in a folder. The first word is the
 * asset's name and the rest is its recipe, a chain of sox effects that synthesise() runs when the
 * asset is written.
 */
#include <glib.h>

#include <sstream>

#include "Asset.h"
#include "Sources.h"

namespace assets {
namespace {

void synthesise(const std::string& effects, const std::string& path) {
    // The command line is split as a shell would split it, so the path is quoted to stay whole,
    // while the effects are left to fall apart into arguments.
    g_autofree gchar* quotedPath = g_shell_quote(path.c_str());
    // -R makes the noise the same in every build.
    const std::string command = std::string("sox -R -V1 -r 44100 -n ") + quotedPath + ' ' + effects;
    g_autofree gchar* complaint = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_command_line_sync(command.c_str(), nullptr, &complaint, &status, &error)) {
        throw Error(error->message);
    }
    // The call above fails only if sox can't be run; an error in the effects shows in the exit
    // status, with sox's message in `complaint`.
    if (status != 0) throw Error(complaint);
}

}  // namespace

std::vector<Asset> readSounds(const std::string& folder) {
    std::vector<Asset> sounds;
    for (const auto& path : findFiles(folder, ".txt")) {
        std::istringstream lines(readFile(path));
        for (std::string line; std::getline(lines >> std::ws, line);) {
            if (line.starts_with('#')) continue;
            const size_t gap = line.find(' ');
            // Without a synth effect sox would record silence for ever.
            if (line.find(" synth ") == std::string::npos) throw Error(path + ": no synth in: " + line);
            // "beep synth 0.2 sine 880" gives the name "beep" and the rest as recipe. The check
            // above also ensures that there is a space to cut at.
            sounds.push_back({line.substr(0, gap), path, line.substr(gap), synthesise});
        }
    }
    return sounds;
}

}  // namespace assets
