/*
 * Gives a test real data files that it can read back or damage. Construction writes the name pools
 * first and then the worlds of 2001 and 2002, each through an ItemWriter whose finished text goes
 * to disk in one `put`. Tests then change a file by passing `get`'s text, altered, back to `put`,
 * or write a year anew with `writeWorld`. Most values follow from the row number, so a test can
 * work out what it should read. The files go away with the TempFolder base.
 */
#pragma once

// A small but complete data folder for tests, written with the game's own item writer into
// a temporary folder that is removed again.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/numbered.h"
#include "support/temp_folder.h"
#include "world/item_format.h"
#include "world/world.h"

namespace kisapomo::test {

namespace fs = std::filesystem;

// A small but complete data folder written by the game's own writer.
class DataFolder : public TempFolder {
  public:
    // The base is built first, so the folder exists before `dir_` is bound to its path and before
    // the writers run.
    explicit DataFolder(int teams = 2) : TempFolder("data"), dir_(dir()) {
        writePools();
        writeWorld(2001, teams);
        writeWorld(2002, teams);
    }

    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so the content is on disk when `put` returns. Binary mode keeps the "\r\n" line ends as they
    // are.
    void put(const std::string& file, const std::string& content) const {
        std::ofstream(dir_ / file, std::ios::binary) << content;
    }
    // Returns the file byte for byte; a file that cannot be opened gives an empty string.
    std::string get(const std::string& file) const {
        std::ifstream in(dir_ / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void writePools() const {
        // Writes one pool: the count in a record of its own, then names numbered from 1, so
        // ("Sponsori", 3) ends with "Sponsori 3".
        auto list = [&](const std::string& file, const std::string& stem, int n) {
            ItemWriter w;
            w.integer(n).endRecord();
            for (int i = 1; i <= n; ++i)
                w.text(stem + " " + std::to_string(i)).endRecord();
            put(file, w.str());
        };
        list("sponsori.444", "Sponsori", 3);
        list("moottori.444", "Moottori", 2);
        list("oljyt.444", "Öljy", 2);
        list("renkaat.444", "Rengas", 1);
        // Each group holds two countries, one with a comma inside its text, and three surnames
        // such as "Suku4_3". Group 10 has a surname count of 0 and no rows, to cover an empty
        // list.
        for (int g = 1; g <= kNameGroups; ++g) {
            ItemWriter w;
            w.integer(2).endRecord().text("FIN").endRecord().text("Suomi, Åland").endRecord();
            w.integer(g == 10 ? 0 : 3).endRecord();
            if (g != 10)
                for (int i = 1; i <= 3; ++i)
                    w.text(numbered("Suku", g) + numbered("_", i)).endRecord();
            put(numbered("driver", g) + ".444", w.str());
        }
    }

    // The order of the records is the file format: teams, drivers, team history, development
    // levels, reliabilities, race weeks and gadget rules. A field added or dropped here shifts
    // everything read after it.
    void writeWorld(int year, int teams) const {
        ItemWriter w;
        // 500 is the serial the next new driver gets. It must stay above every serial below, which
        // run from 101 to 100 + 4 * teams.
        w.integer(teams).integer(500).endRecord();
        for (int t = 1; t <= teams; ++t) {
            w.text("Talli " + std::to_string(t)).text("Pomo").text("P. Suunnittelija");
            for (int k = 1; k <= 5; ++k)
                w.integer(10 + k);
            w.integer(2).number(3.5).integer(44);
            w.text("Moottori 1").number(18).number(17.5).integer(2).number(55.3);
            w.text("Rengas 1").number(17).number(16).integer(1).number(12.1);
            w.text("Öljy 1").number(15).number(16).integer(3).number(2.4);
            w.text("Sponsori 1").number(180).integer(2).endRecord();
        }
        // Four seats per team in team order: drivers 1 to 4 belong to team 1, 5 to 8 to team 2.
        for (int d = 1; d <= 4 * teams; ++d) {
            const bool empty = d == 4;  // team 1's second test seat stays empty
            w.text(empty ? "" : "K. Kuski" + std::to_string(d)).integer(empty ? 0 : 100 + d);
            w.text(empty ? "" : "FIN");
            for (int k = 1; k <= 5; ++k)
                w.integer(empty ? 0 : 12 + k);
            w.integer(2).number(4.5).integer(27).integer(30).integer(2).integer(1).integer(3);
            w.number(42.5).integer(0).endRecord();
        }
        for (int t = 1; t <= teams; ++t)
            w.integer(100)
                .integer(20)
                .integer(15)
                .integer(12)
                .number(600.5)
                .integer(2)
                .integer(3)
                .endRecord();
        for (int t = 1; t <= teams; ++t) {
            for (int a = 1; a <= 7; ++a)
                w.integer(a);
            w.endRecord();
        }
        for (int t = 1; t <= teams; ++t)
            w.number(18).number(17).number(16).number(15).number(14).number(13).endRecord();
        // Weeks must rise from race to race: 8, 10, 12 and so on, up to 40 for race 17.
        for (int r = 1; r <= kRaceRows; ++r)
            w.integer(6 + 2 * r);
        w.endRecord();
        for (int g = 1; g <= 6; ++g)
            w.integer(g % 2);
        w.endRecord();
        put(numbered("data", year) + ".444", w.str());

        ItemWriter tracks;
        for (int r = 1; r <= kTrackRows; ++r)
            tracks.text("Rata " + std::to_string(r))
                .text("Maa, osavaltio")
                .text("5.012")
                .text("61")
                .endRecord();
        // The name keeps 2001 whatever `year` is, as both start years share the tracks. A second
        // call writes the same text again.
        put("rata2001.444", tracks.str());

        ItemWriter bosses;
        bosses.integer(2).endRecord().text("A. Pomo").endRecord().text("B. Pomo").endRecord();
        put("manageri.444", bosses.str());

        ItemWriter stats;
        // Blocks 1 to 6 are driver lists and carry a serial after the value; the later ones are
        // team lists without it. Blocks 2 and 8 hold points and so take fractions: row 1 is 99.5,
        // where the other lists have 49.
        for (int b = 1; b <= 13; ++b) {
            const int rows = b == 5 ? 0 : 2;  // an empty block is followed straight by the next
            stats.integer(rows).endRecord();
            for (int k = 1; k <= rows; ++k) {
                stats.text("Nimi " + std::to_string(b) + "/" + std::to_string(k));
                if (b == 2 || b == 8)
                    stats.number(100.5 - k);
                else
                    stats.integer(50 - k);
                if (b <= 6) stats.integer(10 + k);
                stats.endRecord();
            }
        }
        put(numbered("stat", year) + ".444", stats.str());
    }

  private:
    const fs::path& dir_;
};

}  // namespace kisapomo::test
