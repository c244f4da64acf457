/*
 * Cuts a table's text into records of cells. ReadRecord takes a line through ReadLine and splits
 * it at commas and quotes, and ReadQuoted fetches further lines when a quoted cell runs over them.
 * `rest` is the unread text, while `line` and `position` mark the place in the line at hand, which
 * all three methods share.
 */
#include "foundation/CsvReader.h"

#include <algorithm>

namespace tw {

namespace {

/// The position of the first of two characters from `start` on, or the text's length.
size_t FindEither(std::string_view text, size_t start, char one, char other)
{
    return std::find_if(text.begin() + start, text.end(), [=](char c) { return c == one || c == other; }) -
           text.begin();
}

} // namespace

std::vector<std::string> CsvReader::ReadRecord()
{
    while (!rest.empty() && static_cast<unsigned char>(rest.front()) < ' ') rest.remove_prefix(1);
    // Taken after line ends and control characters are skipped, so that a fault names the line on
    // which the record itself begins.
    const size_t recordStart = text.size() - rest.size();
    if (!ReadLine()) return {};

    std::vector<std::string> cells;
    // `a,,b` gives three cells, the middle one empty, while `a,b,` gives two.
    while (position < line.size()) {
        const size_t start = position;
        const size_t stop = FindEither(line, start, ',', '"');
        position = stop + 1;
        if (stop == line.size() || line[stop] == ',') {
            cells.push_back(line.substr(start, stop - start));
        } else if (position < line.size()) {
            auto cell = ReadQuoted();
            if (!cell) {
                unclosedQuoteLine = 1 + static_cast<int>(std::ranges::count(text.substr(0, recordStart), '\n'));
                return {};
            }
            cells.push_back(std::move(*cell));
        }
    }
    return cells;
}

bool CsvReader::ReadLine()
{
    if (rest.empty()) return false;
    std::string_view written = rest.substr(0, FindEither(rest, 0, '\r', '\n'));
    // The last line may have no end to step over, hence the min.
    rest.remove_prefix(std::min(written.size() + 1, rest.size()));

    line.clear();
    position = 0;
    for (size_t at = 0; (at = written.find("\\n")) != std::string_view::npos; written.remove_prefix(at + 2))
        line.append(written.substr(0, at)).append(1, '\n');
    line += written;
    return true;
}

// From after the opening quote to after the closing one and its comma. Nothing when the text ends first.
std::optional<std::string> CsvReader::ReadQuoted()
{
    std::string cell;
    while (true) {
        const size_t quote = line.find('"', position);
        // Without a quote the count is far too large, and append cuts it to what is left of the
        // line.
        cell.append(line, position, quote - position);
        if (quote == std::string::npos) {
            if (!ReadLine()) return std::nullopt;
            cell += '\n';
            continue;
        }
        const std::string_view after = std::string_view(line).substr(quote + 1);
        // A doubled quote stands for one and the cell goes on; any other closes it. `"a""b",c`
        // yields a"b and leaves the position at c.
        position = quote + (after.starts_with('"') || after.starts_with(',') ? 2 : 1);
        if (!after.starts_with('"')) return cell;
        cell += '"';
    }
}

} // namespace tw
