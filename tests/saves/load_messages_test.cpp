// What the loaders say about damaged files, kept in tests/saves/load_messages.txt: the fuzz
// corpora, a played save damaged line by line and the game's data files damaged the same way.
// A change to the readers must leave every message as it was. A failed run writes what it
// got beside the file as load_messages.txt.actual; when a change of a message is meant, copy
// that over the file deliberately.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "saves/saved_game.h"
#include "shell/week_flow.h"
#include "support/new_game.h"
#include "support/temp_folder.h"
#include "world/data_files.h"
#include "world/item_format.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;
const fs::path kData = KISAPOMO_DATA_DIR;
const fs::path kTests = KISAPOMO_TESTS_DIR;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<fs::path> corpus(const std::string& name) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kTests / "fuzz" / "corpus" / name))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void record(std::ostream& out, const std::string& name, const std::optional<FileError>& error) {
    out << name << '\t';
    if (!error) {
        out << "ok\n";
        return;
    }
    out << error->file << '\t' << error->item << '\t' << error->expected << '\t' << error->problem
        << '\n';
}

// The item reader's fuzz target: the first byte chooses the kinds of items asked for.
std::optional<FileError> readItems(const std::string& bytes) {
    if (bytes.empty()) return std::nullopt;
    const auto kinds = static_cast<std::uint8_t>(bytes[0]);
    ItemReader in(bytes.substr(1), "fuzz.444");
    std::string text;
    double number = 0;
    float single = 0;
    int integer = 0;
    bool flag = false;
    Currency money;
    for (int i = 0; i < 4096 && in.ok(); ++i) {
        switch ((kinds >> (i % 8)) & 7) {
            case 0:
                in.text(text, "teksti");
                break;
            case 1:
                in.number(number, 0, 1000, "luku");
                break;
            case 2:
                in.single(single, "luku");
                break;
            case 3:
                in.integer(integer, -5, 5, "kokonaisluku");
                break;
            case 4:
                in.currency(money, "raha");
                break;
            case 5:
                in.flag(flag, "lippu");
                break;
            case 6:
                in.count(integer, 20, "määrä");
                break;
            default:
                if (in.finish()) return std::nullopt;
                break;
        }
    }
    if (in.ok()) return std::nullopt;
    return in.error();
}

std::optional<FileError> loadPair(const std::string& info, const std::string& data) {
    World base;
    World out;
    return readSavedGame(info, "save3/info.444", data, "save3/savedata.444", base, out);
}

// Lines of a file, each without its line end.
std::vector<std::string> linesOf(const std::string& content) {
    std::vector<std::string> lines;
    std::istringstream in(content);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

// One damaged copy of `content` for line `l`, chosen by l: the first item in the wrong kind,
// the last item out of every range or too long, the file cut in the middle of the line, a
// fraction where a whole number belongs. Empty when that damage does not apply.
std::string damaged(const std::string& content, std::size_t l) {
    std::vector<std::string> lines = linesOf(content);
    if (l >= lines.size() || lines[l].empty()) return {};
    std::string& line = lines[l];
    switch (l % 4) {
        case 0: {
            const std::size_t comma = line.find(',');
            const std::string first = line.substr(0, comma);
            const std::string rest = comma == std::string::npos ? "" : line.substr(comma);
            line = (first.front() == '"' ? std::string("X1") : "\"" + first + "\"") + rest;
            break;
        }
        case 1: {
            const std::size_t comma = line.rfind(',');
            const std::size_t start = comma == std::string::npos ? 0 : comma + 1;
            const bool text = line[start] == '"';
            line = line.substr(0, start) + (text ? "\"" + std::string(101, 'a') + "\"" : "1e300");
            break;
        }
        case 2: {
            std::string cut = joined(
                std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(l)));
            return cut + line.substr(0, line.size() / 2);
        }
        default: {
            const std::size_t comma = line.find(',');
            if (line.front() == '"') return {};
            line = line.substr(0, comma) + ".5" +
                   (comma == std::string::npos ? "" : line.substr(comma));
            break;
        }
    }
    return joined(lines);
}

// A game of two managers played a few weeks, so that every section of the save has rows.
World playedWorld() {
    Random rng(5, [] { return 36000.0; });
    World world = test::startGame(kData, {2, 6}, rng, 1, 2001);
    WeekFlow flow;
    flow.begin(world);
    for (int i = 0; i < 6; ++i) {
        do {
            flow.close(world, rng);
        } while (!(flow.step() == WeekStep::Headquarters && world.session.currentManager == 1));
    }
    return world;
}

std::string computeMessages() {
    std::ostringstream out;
    for (const fs::path& file : corpus("items"))
        record(out, "items/" + file.filename().string(), readItems(readAll(file)));
    for (const fs::path& file : corpus("saves")) {
        const std::string input = readAll(file);
        const std::size_t split = input.find('\0');
        const std::string info = input.substr(0, split);
        const std::string data = split == std::string::npos ? "" : input.substr(split + 1);
        record(out, "saves/" + file.filename().string(), loadPair(info, data));
    }

    const World world = playedWorld();
    const std::string info = writeInfoFile(world);
    const std::string data = writeSaveDataFile(world);
    record(out, "played", loadPair(info, data));
    for (std::size_t l = 0; l < linesOf(info).size(); ++l)
        if (std::string bad = damaged(info, l); !bad.empty())
            record(out, "info.444 line " + std::to_string(l + 1), loadPair(bad, data));
    const std::size_t dataLines = linesOf(data).size();
    for (std::size_t l = 0; l < dataLines; ++l) {
        // Every line near the start, then a spread over the rest of the file.
        if (l >= 120 && l % 7 != 0) continue;
        if (std::string bad = damaged(data, l); !bad.empty())
            record(out, "savedata.444 line " + std::to_string(l + 1), loadPair(info, bad));
    }

    // The data files of a new game, from a copy of the game's own folder.
    const test::TempFolder temp("load-messages");
    const fs::path& folder = temp.dir();
    for (const auto& entry : fs::directory_iterator(kData))
        if (entry.path().extension() == ".444")
            fs::copy_file(entry.path(), folder / entry.path().filename());
    const auto loadWorld = [&] {
        World w;
        w.session.year = 2001;
        Random rng(1, [] { return 0.0; });
        return readWorld(w, folder, rng);
    };
    for (const fs::path& file : corpus("data")) {
        fs::copy_file(file, folder / "data2001.444", fs::copy_options::overwrite_existing);
        record(out, "data/" + file.filename().string(), loadWorld());
    }
    fs::copy_file(kData / "data2001.444", folder / "data2001.444",
                  fs::copy_options::overwrite_existing);
    for (const char* name : {"data2001.444", "rata2001.444", "manageri.444", "stat2001.444"}) {
        const std::string good = readAll(kData / name);
        const std::size_t lines = linesOf(good).size();
        for (std::size_t l = 0; l < lines; ++l) {
            if (l >= 60 && l % 11 != 0) continue;
            const std::string bad = damaged(good, l);
            if (bad.empty()) continue;
            std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bad;
            record(out, std::string(name) + " line " + std::to_string(l + 1), loadWorld());
        }
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << good;
    }
    {
        World pools;
        record(out, "name pools", readNamePools(pools.namePools, folder));
    }
    return out.str();
}

TEST(LoadMessages, EveryDamagedFileIsDescribedAsBefore) {
    const fs::path golden = kTests / "saves" / "load_messages.txt";
    const std::string actual = computeMessages();
    const std::string expected = readAll(golden);
    if (actual != expected) {
        std::ofstream(golden.string() + ".actual", std::ios::binary) << actual;
        FAIL() << "The loaders' messages differ from " << golden << "; see " << golden
               << ".actual. If the change is meant, copy it over the file deliberately.";
    }
}

}  // namespace
}  // namespace kisapomo
