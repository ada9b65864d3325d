// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_record.hpp"

namespace report {

namespace {

// Reads and writes single records of separated text. read_record moves through the text by
// position, filling the caller's strings field by field, and returns where to go on; after an
// ill-formed record that is a later line, or the end of the text. Writing goes through
// append_field, which adds quotes where needed. The apostrophe before formula-like text is added
// by append_text_field, and read_record leaves it in the field for without_formula_mark to remove.
bool is_record_end(std::string_view text, std::size_t at) {
    return at == text.size() || text[at] == '\n' ||
           (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n');
}

// Past the line end at `at` (or the end of the text).
std::size_t past_record_end(std::string_view text, std::size_t at) {
    // Call only where is_record_end holds: a CR there has its LF after it, so two bytes can be
    // skipped.
    if (at == text.size()) return at;
    return text[at] == '\r' ? at + 2 : at + 1;
}

}  // namespace

RecordRead read_record(std::string_view text, std::size_t at, std::vector<std::string>& fields,
                       char separator) {
    std::size_t count = 0;
    const auto done = [&](bool well_formed, std::size_t next) {
        // Drops strings left over from a longer record read before.
        fields.resize(count);
        return RecordRead{well_formed, next};
    };
    std::size_t p = at;
    for (;;) {
        if (count == fields.size()) fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        if (p < text.size() && text[p] == '"') {
            ++p;
            for (;;) {
                const std::size_t quote = text.find('"', p);
                // No closing quote: the whole rest of the text is used up.
                if (quote == std::string_view::npos) return done(false, text.size());
                field.append(text.substr(p, quote - p));
                p = quote + 1;
                // In "a""b" the second quote of the pair is stepped over and the field goes on,
                // giving a"b.
                if (p < text.size() && text[p] == '"') {
                    field.push_back('"');
                    ++p;
                    continue;
                }
                break;
            }
            if (p < text.size() && text[p] == separator) {
                ++p;
                continue;
            }
            if (is_record_end(text, p)) return done(true, past_record_end(text, p));
            // Searches from after the closing quote, so line ends inside the quoted field are not
            // taken for a new record.
            return done(false, next_line(text, p));
        }
        std::size_t end = p;
        while (end < text.size() && text[end] != separator && text[end] != '\n' && text[end] != '"')
            ++end;
        if (end < text.size() && text[end] == '"') return done(false, next_line(text, end));
        std::size_t field_end = end;
        // A CR is dropped only right before the line end or the end of the text; elsewhere it
        // belongs to the field.
        if ((end == text.size() || text[end] == '\n') && field_end > p &&
            text[field_end - 1] == '\r')
            --field_end;
        field.assign(text.substr(p, field_end - p));
        // A separator always opens another field, so a record "a," has two, the second empty.
        if (end < text.size() && text[end] == separator) {
            p = end + 1;
            continue;
        }
        return done(true, end == text.size() ? end : end + 1);
    }
}

std::size_t next_line(std::string_view text, std::size_t at) {
    const std::size_t lf = text.find('\n', at);
    return lf == std::string_view::npos ? text.size() : lf + 1;
}

namespace {

bool begins_as_formula(std::string_view text) {
    return !text.empty() &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

}  // namespace

std::string_view without_formula_mark(std::string_view field) {
    // "'=1" gives "=1", while "'ciao" keeps its apostrophe.
    if (field.size() >= 2 && field.front() == '\'' && begins_as_formula(field.substr(1)))
        field.remove_prefix(1);
    return field;
}

void append_text_field(std::string& out, std::string_view field) {
    if (!begins_as_formula(field)) {
        append_field(out, field);
        return;
    }
    append_field(out, "'" + std::string(field));
}

void append_field(std::string& out, std::string_view field) {
    // Records are written with commas only, so ';' needs no quotes.
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(field);
        return;
    }
    out.push_back('"');
    for (const char c : field) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

}  // namespace report
