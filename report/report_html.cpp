// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_html.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace report {

namespace {

// The size of a pupil's chart and the room left around the plot for the scale.
constexpr float kChartWidth = 260.0f;
constexpr float kChartHeight = 70.0f;
constexpr float kPlotLeft = 22.0f;
constexpr float kPlotRight = 8.0f;
constexpr float kPlotTop = 8.0f;
constexpr float kPlotBottom = 8.0f;

struct EndingLabel {
    Ending ending;
    std::string_view label;
};
constexpr EndingLabel kEndingLabels[] = {{Ending::Completed, "completata"},
                                         {Ending::LeftWithR, "lasciata con R"},
                                         {Ending::EndedWithM, "finita con M"},
                                         {Ending::Closed, "chiusa"}};

std::string_view ending_label(Ending e) {
    for (const EndingLabel& l : kEndingLabels) {
        if (l.ending == e) return l.label;
    }
    return "";
}

// Texts and numbers appended to the page as it grows: the page of a school year is tens of
// megabytes, so nothing is built twice.
void put_escaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
}

void put_count(std::string& out, long long n) {
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, n).ptr;
    out.append(text, end);
}

// A whole value (the files hold only whole numbers below ten million).
void put_whole(std::string& out, float v) {
    put_count(out, static_cast<long long>(std::nearbyint(v)));
}

// A value to a tenth, with the given decimal sign; whole values without decimals when asked.
void put_tenths(std::string& out, float v, char point, bool drop_zero) {
    const long long tenths = static_cast<long long>(std::nearbyint(v * 10.0f));
    if (tenths < 0) out += '-';
    const long long size = tenths < 0 ? -tenths : tenths;
    put_count(out, size / 10);
    if (drop_zero && size % 10 == 0) return;
    out += point;
    out += static_cast<char>('0' + size % 10);
}

// A coordinate of a chart, to a tenth of a pixel.
void put_coordinate(std::string& out, float v) { put_tenths(out, v, '.', false); }

// Attributes whose values are whole numbers: ` name="value"` for each, in order.
void put_whole_attributes(std::string& out,
                          std::initializer_list<std::pair<std::string_view, float>> attributes) {
    for (const auto& [name, value] : attributes) {
        out += ' ';
        out += name;
        out += "=\"";
        put_whole(out, value);
        out += '"';
    }
}

// A median, written the Italian way (2,5).
void put_decimal(std::string& out, float v) { put_tenths(out, v, ',', true); }

void put_counted(std::string& out, long long n, std::string_view one, std::string_view many) {
    put_count(out, n);
    out += ' ';
    out.append(n == 1 ? one : many);
}

void put_counted(std::string& out, float n, std::string_view one, std::string_view many) {
    put_counted(out, static_cast<long long>(std::nearbyint(n)), one, many);
}

// "2026-12-23T14:05:09+01:00" as the pupil's clock showed it: "23/12/2026 14:05" (the reader
// took only dates of that form).
void put_day(std::string& out, const ResultRow& row) {
    const std::string_view d = row.date();
    put_escaped(out, d.substr(8, 2));
    out += '/';
    put_escaped(out, d.substr(5, 2));
    out += '/';
    put_escaped(out, d.substr(0, 4));
}

void put_time(std::string& out, const ResultRow& row) {
    put_day(out, row);
    out += ' ';
    put_escaped(out, row.date().substr(11, 5));
}

void put_duration(std::string& out, float seconds) {
    const long long total = static_cast<long long>(std::nearbyint(seconds));
    const long long h = total / 3600, m = total / 60 % 60, s = total % 60;
    const auto two_digits = [&](long long n) {
        out += static_cast<char>('0' + n / 10);
        out += static_cast<char>('0' + n % 10);
    };
    if (h > 0) {
        put_count(out, h);
        out += " h ";
        two_digits(m);
        out += " min";
    } else if (m > 0) {
        put_count(out, m);
        out += " min ";
        two_digits(s);
        out += " s";
    } else {
        put_count(out, s);
        out += " s";
    }
}

// An attempt in a few words: its errors, its points where the program keeps them, how it ended.
void put_result(std::string& out, const ResultRow& row) {
    put_counted(out, row.errors, "errore", "errori");
    if (row.has_points) {
        out += ", ";
        put_counted(out, row.points, "punto", "punti");
    }
    out += " · ";
    out += ending_label(row.ending);
}

// The same attempt in full, for the tooltip.
void put_result_detail(std::string& out, const ResultRow& row) {
    put_time(out, row);
    out += ": ";
    put_whole(out, row.right);
    out += " giuste, ";
    put_whole(out, row.wrong);
    out += " sbagliate, ";
    put_counted(out, row.errors, "errore", "errori");
    if (row.has_points) {
        out += ", ";
        put_counted(out, row.points, "punto", "punti");
    }
    out += ", ";
    put_duration(out, row.seconds);
    out += ", ";
    out += ending_label(row.ending);
}

void put_pupil_name(std::string& out, const std::string& name) {
    if (name.empty())
        out += "<span class=\"senza-nome\">senza nome</span>";
    else
        put_escaped(out, name);
}

// The pupil's name inside a label or an attribute.
void put_pupil_label(std::string& out, const std::string& name) {
    if (name.empty())
        out += "senza nome";
    else
        put_escaped(out, name);
}

// Errors per attempt, the attempts in time order from left to right.
void put_chart(std::string& out, const Pupil& pupil) {
    const std::size_t n = pupil.attempts.size();
    float most = 1.0f;
    for (const ResultRow* row : pupil.attempts) most = std::max(most, row->errors);
    const float plot_width = kChartWidth - kPlotLeft - kPlotRight;
    const float plot_height = kChartHeight - kPlotTop - kPlotBottom;
    const float bottom = kChartHeight - kPlotBottom;
    const auto x_of = [&](std::size_t i) {
        if (n == 1) return kPlotLeft + plot_width / 2.0f;
        return kPlotLeft + plot_width * static_cast<float>(i) / static_cast<float>(n - 1);
    };
    const auto y_of = [&](float errors) { return bottom - plot_height * errors / most; };

    std::string label = "Errori per tentativo di ";
    put_pupil_label(label, pupil.name);
    label += ", dal ";
    put_day(label, *pupil.attempts.front());
    label += " al ";
    put_day(label, *pupil.attempts.back());
    label += ": ";
    put_counted(label, static_cast<long long>(n), "tentativo", "tentativi");
    label += ", al massimo ";
    put_counted(label, most, "errore", "errori");

    out += "<svg class=\"andamento\" viewBox=\"0 0 ";
    put_whole(out, kChartWidth);
    out += ' ';
    put_whole(out, kChartHeight);
    out += '"';
    put_whole_attributes(out, {{"width", kChartWidth}, {"height", kChartHeight}});
    out += " role=\"img\" aria-label=\"" + label + "\"><title>" + label + "</title>";
    // The scale: the most errors at the top, none at the bottom.
    out += "<line class=\"asse\"";
    put_whole_attributes(out, {{"x1", kPlotLeft}, {"y1", bottom}, {"x2", kChartWidth - kPlotRight},
                               {"y2", bottom}});
    out += "/><text class=\"scala\"";
    put_whole_attributes(out, {{"x", kPlotLeft - 4.0f}, {"y", kPlotTop + 4.0f}});
    out += '>';
    put_whole(out, most);
    out += "</text><text class=\"scala\"";
    put_whole_attributes(out, {{"x", kPlotLeft - 4.0f}, {"y", bottom + 3.0f}});
    out += ">0</text>";
    if (n > 1) {
        out += "<polyline class=\"linea\" points=\"";
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0) out += ' ';
            put_coordinate(out, x_of(i));
            out += ',';
            put_coordinate(out, y_of(pupil.attempts[i]->errors));
        }
        out += "\"/>";
    }
    for (std::size_t i = 0; i < n; ++i) {
        const ResultRow& row = *pupil.attempts[i];
        out += row.ending == Ending::Completed ? "<circle class=\"completata\" cx=\""
                                               : "<circle class=\"non-completata\" cx=\"";
        put_coordinate(out, x_of(i));
        out += "\" cy=\"";
        put_coordinate(out, y_of(row.errors));
        out += "\" r=\"2.5\"><title>";
        put_escaped(out, row.activity());
        out += " — ";
        put_result_detail(out, row);
        out += "</title></circle>";
    }
    out += "</svg>";
}

void put_cell(std::string& out, const Cell& cell) {
    if (cell.attempts == 0) {
        out += "<td class=\"vuota\">—</td>";
        return;
    }
    out += "<td class=\"cella\"><div class=\"tentativi\">";
    put_counted(out, static_cast<long long>(cell.attempts), "tentativo", "tentativi");
    out += "</div><div class=\"migliore\" title=\"";
    put_result_detail(out, *cell.best);
    out += "\">migliore: ";
    put_result(out, *cell.best);
    out += "</div><div class=\"ultimo\" title=\"";
    put_result_detail(out, *cell.last);
    out += "\">ultimo: ";
    put_result(out, *cell.last);
    out += "</div><div class=\"tempo\">tempo: ";
    put_duration(out, cell.seconds);
    out += "</div></td>";
}

void put_pupils_table(std::string& out, const ClassReport& report) {
    out +=
        "<section class=\"alunni\"><h2>Alunni</h2><div class=\"scorre\"><table "
        "class=\"alunni\"><thead><tr><th rowspan=\"2\" scope=\"col\">Alunno</th><th "
        "rowspan=\"2\" scope=\"col\">Errori per tentativo</th>";
    // One heading over the activities of each program.
    for (std::size_t i = 0; i < report.activities.size();) {
        std::size_t j = i;
        while (j < report.activities.size() &&
               report.activities[j].program == report.activities[i].program)
            ++j;
        out += "<th colspan=\"";
        put_count(out, static_cast<long long>(j - i));
        out += "\" scope=\"colgroup\" class=\"programma\">";
        put_escaped(out, kProgramTitles[report.activities[i].program].title);
        out += "</th>";
        i = j;
    }
    out += "</tr><tr>";
    for (const Activity& a : report.activities) {
        out += "<th scope=\"col\" class=\"attivita\">";
        put_escaped(out, a.name);
        out += "</th>";
    }
    out += "</tr></thead><tbody>";
    for (const Pupil& pupil : report.pupils) {
        out += "<tr><th scope=\"row\" class=\"nome\">";
        put_pupil_name(out, pupil.name);
        out += "</th><td class=\"grafico\">";
        put_chart(out, pupil);
        out += "</td>";
        for (const Cell& cell : pupil.cells) put_cell(out, cell);
        out += "</tr>";
    }
    out += "</tbody></table></div></section>";
}

void put_class_view(std::string& out, const ClassReport& report) {
    out +=
        "<section class=\"classe\"><h2>La classe</h2><table class=\"classe\"><thead><tr>"
        "<th scope=\"col\">Programma</th><th scope=\"col\">Attività</th>"
        "<th scope=\"col\">Alunni che l'hanno provata</th>"
        "<th scope=\"col\">Alunni che l'hanno completata</th>"
        "<th scope=\"col\">Errori per tentativo (mediana)</th></tr></thead><tbody>";
    for (std::size_t i = 0; i < report.activities.size(); ++i) {
        const Activity& a = report.activities[i];
        const ActivitySummary& s = report.summaries[i];
        out += "<tr><td>";
        put_escaped(out, kProgramTitles[a.program].title);
        out += "</td><th scope=\"row\">";
        put_escaped(out, a.name);
        out += "</th><td class=\"provata\">";
        put_count(out, static_cast<long long>(s.pupils_tried));
        out += "</td><td class=\"completata\">";
        put_count(out, static_cast<long long>(s.pupils_completed));
        out += "</td><td class=\"mediana\">";
        put_decimal(out, s.median_errors);
        out += "</td></tr>";
    }
    out += "</tbody></table></section>";
}

void put_reading_note(std::string& out, const ResultsReader& reader) {
    out += "<footer class=\"letture\"><p>Letti: ";
    bool first = true;
    for (const SourceTally& s : reader.sources()) {
        if (!first) out += "; ";
        first = false;
        out += "<span class=\"fonte\">";
        put_escaped(out, s.name);
        out += "</span> (";
        put_counted(out, static_cast<long long>(s.rows), "riga", "righe");
        if (s.skipped > 0) {
            out += ", ";
            put_count(out, static_cast<long long>(s.skipped));
            out += " saltate";
        }
        out += ")";
    }
    out += ".</p><p class=\"saltate\">Righe saltate perché danneggiate o di un altro formato: <b>";
    put_count(out, static_cast<long long>(reader.skipped()));
    out += "</b>.</p>";
    if (reader.duplicates() > 0) {
        out += "<p class=\"doppie\">Righe presenti più volte, contate una volta sola: <b>";
        put_count(out, static_cast<long long>(reader.duplicates()));
        out += "</b>.</p>";
    }
    out += "</footer>";
}

}  // namespace

std::string html_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    put_escaped(out, text);
    return out;
}

std::string report_style() {
    return R"(.risultati { color: #111; background: #fff; font-family: system-ui, sans-serif;
  font-size: 0.95rem; line-height: 1.35; }
.risultati h2 { font-size: 1.2em; margin: 1.2em 0 0.5em; }
.risultati .scorre { overflow-x: auto; }
.risultati table { border-collapse: collapse; }
.risultati th, .risultati td { border: 1px solid #bbb; padding: 0.3em 0.5em; vertical-align: top;
  text-align: left; }
.risultati thead th { background: #e8ecf4; }
.risultati th.programma { text-align: center; }
.risultati th.attivita { min-width: 9em; font-weight: 600; }
.risultati td.cella div { white-space: nowrap; }
.risultati td.cella .tentativi { font-weight: 600; }
.risultati td.vuota { color: #888; text-align: center; }
.risultati th.nome { position: sticky; left: 0; background: #fff; z-index: 1; }
.risultati .senza-nome { font-style: italic; color: #555; }
.risultati svg.andamento { display: block; background: #fafafa; }
.risultati svg .asse { stroke: #999; stroke-width: 1; }
.risultati svg .linea { fill: none; stroke: #4060a0; stroke-width: 1.2; }
.risultati svg circle.completata { fill: #2a7d2a; }
.risultati svg circle.non-completata { fill: #d9822b; }
.risultati svg .scala { font-size: 9px; fill: #555; text-anchor: end; }
.risultati .legenda { font-size: 0.85em; color: #444; }
.risultati .legenda .punto { display: inline-block; width: 0.7em; height: 0.7em;
  border-radius: 50%; vertical-align: middle; }
.risultati table.classe td.provata, .risultati table.classe td.completata,
.risultati table.classe td.mediana { text-align: right; }
.risultati footer { margin-top: 1.5em; font-size: 0.85em; color: #444; }
@media print { .risultati .scorre { overflow: visible; } }
)";
}

std::string report_sections(const ClassReport& report, const ResultsReader& reader) {
    std::string out;
    std::size_t attempts = 0;
    for (const Pupil& p : report.pupils) attempts += p.attempts.size();
    out.reserve(4096 + attempts * 320 + report.pupils.size() * report.activities.size() * 48);
    out += "<div class=\"risultati\">";
    if (report.pupils.empty()) {
        out += "<p class=\"vuoto\">Nessun risultato da mostrare.</p>";
    } else {
        const ResultRow* first = nullptr;
        const ResultRow* last = nullptr;
        for (const Pupil& p : report.pupils) {
            if (!first || p.attempts.front()->instant < first->instant) first = p.attempts.front();
            if (!last || p.attempts.back()->instant > last->instant) last = p.attempts.back();
        }
        out += "<p class=\"periodo\">";
        put_counted(out, static_cast<long long>(report.pupils.size()), "alunno", "alunni");
        out += ", ";
        put_counted(out, static_cast<long long>(attempts), "tentativo", "tentativi");
        out += ", dal ";
        put_day(out, *first);
        out += " al ";
        put_day(out, *last);
        out += ".</p>";
        out +=
            "<p class=\"legenda\">Nei grafici ogni punto è un tentativo, da sinistra a destra "
            "nell'ordine del tempo: <span class=\"punto\" style=\"background:#2a7d2a\"></span> "
            "completata, <span class=\"punto\" style=\"background:#d9822b\"></span> lasciata, "
            "finita con M o chiusa.</p>";
        put_pupils_table(out, report);
        put_class_view(out, report);
    }
    put_reading_note(out, reader);
    out += "</div>";
    return out;
}

std::string report_page(const ClassReport& report, const ResultsReader& reader) {
    std::string sections = report_sections(report, reader);
    std::string page;
    page.reserve(sections.size() + 4096);
    page +=
        "<!doctype html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>Risultati della classe</title>\n<style>\nbody { margin: 1.5em; background: "
        "#fff; }\nh1 { font-family: system-ui, sans-serif; font-size: 1.5em; }\n";
    page += report_style();
    page += "</style>\n</head>\n<body>\n<h1>Risultati della classe</h1>\n";
    page += sections;
    page += "\n</body>\n</html>\n";
    return page;
}

}  // namespace report
