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
    explicit CsvReader(std::string_view text) : text(text), rest(text) {}

    /// The cells of the next record. None means that the table has ended, or that a quote never closes.
    std::vector<std::string> ReadRecord();

    /// The line, from 1, of the record whose quote never closes; 0 while there is none.
    int UnclosedQuoteLine() const { return unclosedQuoteLine; }

private:
    bool ReadLine();
    std::optional<std::string> ReadQuoted();

    std::string_view text;
    std::string_view rest;
    int unclosedQuoteLine = 0;
    std::string line;
    size_t position = 0;
};

} // namespace tw
