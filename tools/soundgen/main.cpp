// Writes the program's music and sound cues into a folder:
//   soundgen FOLDER
// The output is the same, bit for bit, on every run and every processor.
#include "cues.h"
#include "piece.h"
#include "wav.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;

    const std::vector<std::uint8_t> piece = gen::composePiece();
    std::ofstream midi(folder + "/plain.mid", std::ios::binary | std::ios::trunc);
    midi.write(reinterpret_cast<const char*>(piece.data()), std::streamsize(piece.size()));
    ok = ok && bool(midi);

    ok = gen::writeWav(folder + "/jingling.wav", gen::jingling()) && ok;
    ok = gen::writeWav(folder + "/galaxy.wav", gen::galaxy()) && ok;
    ok = gen::writeWav(folder + "/temple.wav", gen::temple()) && ok;
    ok = gen::writeWav(folder + "/mandolin.wav", gen::mandolin()) && ok;
    if (!ok) {
        std::fprintf(stderr, "soundgen: cannot write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
