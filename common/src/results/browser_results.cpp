// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_results.hpp"

#include <emscripten.h>

#include <ctime>
#include <string>

// The page side is the program page's script object `Fractions`: it reads the pupil's name and
// appends each row to the same CSV text the desktop keeps in its file.
EM_JS(int, fractions_pupil, (char* out, int size), {
    // At most 200 characters: their UTF-8 always fits the 1024 bytes given.
    const bytes = new TextEncoder().encode(Fractions.pupil().slice(0, 200));
    const n = Math.min(bytes.length, size);
    HEAPU8.set(bytes.subarray(0, n), out);
    return n;
});
EM_JS(int, fractions_pupil_class, (char* out, int size), {
    const bytes = new TextEncoder().encode(Fractions.pupilClass().slice(0, 200));
    const n = Math.min(bytes.length, size);
    HEAPU8.set(bytes.subarray(0, n), out);
    return n;
});
EM_JS(void, fractions_record_result, (const char* header, const char* line),
      { Fractions.recordResult(UTF8ToString(header), UTF8ToString(line)); });

namespace cf {

namespace {

constexpr int kNameBytes = 1024;

// What the index keeps, read through one of the page's functions above.
std::string page_text(int (*read)(char*, int)) {
    std::string name(kNameBytes, '\0');
    const int length = read(name.data(), kNameBytes);
    name.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return name;
}

class BrowserResults final : public ResultsLog {
public:
    explicit BrowserResults(std::string_view program) : program_(program) {}

    void record(const ActivityResult& result) override {
        try {
            // The pupil and the class are read at each row: the index may have changed them in
            // another tab.
            const ResultRow row{iso_local_time(std::time(nullptr)),
                                clean_pupil_name(page_text(fractions_pupil)), program_, result,
                                clean_class_name(page_text(fractions_pupil_class))};
            const std::string header(kResultsHeader);
            fractions_record_result(header.c_str(), results_line(row).c_str());
        } catch (const std::exception&) {
            // Nothing is kept for this row; the program goes on.
        }
    }

private:
    std::string program_;
};

}  // namespace

std::unique_ptr<ResultsLog> open_browser_results(std::string_view program) {
    return std::make_unique<BrowserResults>(program);
}

}  // namespace cf
