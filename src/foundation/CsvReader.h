#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// Reads the localisation table's kind of CSV, whose oddities published tables may rely on: `\n` is a line break
/// anywhere, a quote in mid-cell drops what stood before it, and a comma at a line's end starts no cell.
class CsvReader {
public:
    /// The text must outlive the reader.
    explicit CsvReader(std::string_view text) : rest(text) {}

    /// The cells of the next record. None means that the table has ended.
    std::vector<std::string> ReadRecord();

private:
    bool ReadLine();
    std::optional<std::string> ReadQuoted();

    std::string_view rest;
    std::string line;
    size_t position = 0;
};

} // namespace tw
