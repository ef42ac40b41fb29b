#pragma once

// A start year's world as CSV files for a spreadsheet, and back. The files are UTF-8 with a
// header row of column names; the export separates fields with commas and writes numbers
// with a full stop. The import also takes what a spreadsheet in a Finnish locale saves:
// semicolons, decimal commas, a byte-order mark and CR LF line ends. Every value is checked
// before anything is kept, and a refusal names the file, the row and the column.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "world/world.h"

namespace kisapomo {

// The files of a world, in the order they are written.
std::vector<std::string> worldCsvFileNames();

// Why a world's CSV files were refused. `row` counts the spreadsheet's rows (the header is
// row 1; 0 = the file as a whole); `column` is the column's name (empty = the row as a whole).
struct CsvError {
    std::string file;
    int row = 0;
    std::string column;
    std::string problem;

    std::string message() const;
};

// The CSV files of the world's teams, drivers, tracks with the calendar, rules and Top-20
// history, as (file name, content).
std::vector<std::pair<std::string, std::string>> exportWorldCsv(const World& world);

// Reads the CSV files (by name, as exportWorldCsv names them) into `world`, a world just
// reset for its start year. On a refusal `world` is left as it was.
std::optional<CsvError> importWorldCsv(
    const std::vector<std::pair<std::string, std::string>>& files, World& world);

// The same from the files of `folder`.
std::optional<CsvError> importWorldCsvFolder(const std::filesystem::path& folder, World& world);

// A world's file as the editor shows it: rows of cells, the first row the column names.
struct CsvTable {
    std::string file;
    std::vector<std::vector<std::string>> rows;
};

// The world's files as tables, in the order of worldCsvFileNames().
std::vector<CsvTable> worldTables(const World& world);

// Reads tables like those of worldTables() into `world`, a world just reset for its start
// year, with the same checks as the import; on a refusal `world` is left as it was.
std::optional<CsvError> tablesToWorld(const std::vector<CsvTable>& tables, World& world);

// Writes the files into `folder` (made when missing), each written whole.
std::optional<std::string> writeWorldCsvFolder(
    const std::filesystem::path& folder,
    const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace kisapomo
