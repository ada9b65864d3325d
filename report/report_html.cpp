// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_html.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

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

// A whole value (the files hold only whole numbers below ten million).
std::string whole(float v) { return std::to_string(static_cast<long long>(std::nearbyint(v))); }

// A value with at most one decimal, written the Italian way (1,5).
std::string decimal(float v) {
    if (v == std::nearbyint(v)) return whole(v);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    std::string s = text;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// A coordinate of a chart, to a tenth of a pixel.
void append_coordinate(std::string& out, float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    out += text;
}

std::string counted(std::size_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

std::string counted(float n, std::string_view one, std::string_view many) {
    return whole(n) + " " + std::string(n == 1.0f ? one : many);
}

// "2026-12-23T14:05:09+01:00" as the pupil's clock showed it: "23/12/2026 14:05".
std::string shown_time(const ResultRow& row) {
    const std::string& d = row.date();
    return d.substr(8, 2) + "/" + d.substr(5, 2) + "/" + d.substr(0, 4) + " " + d.substr(11, 5);
}

std::string shown_day(const ResultRow& row) { return shown_time(row).substr(0, 10); }

std::string duration(float seconds) {
    const long long total = static_cast<long long>(std::nearbyint(seconds));
    const long long h = total / 3600, m = total / 60 % 60, s = total % 60;
    char text[64];
    if (h > 0)
        std::snprintf(text, sizeof text, "%lld h %02lld min", h, m);
    else if (m > 0)
        std::snprintf(text, sizeof text, "%lld min %02lld s", m, s);
    else
        std::snprintf(text, sizeof text, "%lld s", s);
    return text;
}

// An attempt in a few words: its errors, its points where the program keeps them, how it ended.
std::string result_text(const ResultRow& row) {
    std::string text = counted(row.errors, "errore", "errori");
    if (row.has_points) text += ", " + counted(row.points, "punto", "punti");
    text += " · ";
    text += ending_label(row.ending);
    return text;
}

// The same attempt in full, for the tooltip.
std::string result_detail(const ResultRow& row) {
    std::string text = shown_time(row) + ": " + whole(row.right) + " giuste, " + whole(row.wrong) +
                       " sbagliate, " + counted(row.errors, "errore", "errori");
    if (row.has_points) text += ", " + counted(row.points, "punto", "punti");
    return text + ", " + duration(row.seconds) + ", " + std::string(ending_label(row.ending));
}

std::string pupil_name(const std::string& name) {
    if (name.empty()) return "<span class=\"senza-nome\">senza nome</span>";
    return html_escape(name);
}

// Errors per attempt, the attempts in time order from left to right.
void append_chart(std::string& out, const Pupil& pupil) {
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

    const std::string label =
        "Errori per tentativo di " + (pupil.name.empty() ? std::string("senza nome") : pupil.name) +
        ", dal " + shown_day(*pupil.attempts.front()) + " al " + shown_day(*pupil.attempts.back()) +
        ": " + counted(n, "tentativo", "tentativi") + ", al massimo " +
        counted(most, "errore", "errori");
    out += "<svg class=\"andamento\" viewBox=\"0 0 ";
    out += whole(kChartWidth) + " " + whole(kChartHeight) + "\" width=\"" + whole(kChartWidth) +
           "\" height=\"" + whole(kChartHeight) + "\" role=\"img\" aria-label=\"" +
           html_escape(label) + "\"><title>" + html_escape(label) + "</title>";
    // The scale: the most errors at the top, none at the bottom.
    out += "<line class=\"asse\" x1=\"" + whole(kPlotLeft) + "\" y1=\"" + whole(bottom) +
           "\" x2=\"" + whole(kChartWidth - kPlotRight) + "\" y2=\"" + whole(bottom) + "\"/>";
    out += "<text class=\"scala\" x=\"" + whole(kPlotLeft - 4.0f) + "\" y=\"" +
           whole(kPlotTop + 4.0f) + "\">" + whole(most) + "</text>";
    out += "<text class=\"scala\" x=\"" + whole(kPlotLeft - 4.0f) + "\" y=\"" +
           whole(bottom + 3.0f) + "\">0</text>";
    if (n > 1) {
        out += "<polyline class=\"linea\" points=\"";
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0) out += ' ';
            append_coordinate(out, x_of(i));
            out += ',';
            append_coordinate(out, y_of(pupil.attempts[i]->errors));
        }
        out += "\"/>";
    }
    for (std::size_t i = 0; i < n; ++i) {
        const ResultRow& row = *pupil.attempts[i];
        out += "<circle class=\"";
        out += row.ending == Ending::Completed ? "completata" : "non-completata";
        out += "\" cx=\"";
        append_coordinate(out, x_of(i));
        out += "\" cy=\"";
        append_coordinate(out, y_of(row.errors));
        out += "\" r=\"2.5\"><title>" + html_escape(row.activity()) + " — " +
               html_escape(result_detail(row)) + "</title></circle>";
    }
    out += "</svg>";
}

void append_cell(std::string& out, const Cell& cell) {
    if (cell.attempts == 0) {
        out += "<td class=\"vuota\">—</td>";
        return;
    }
    out += "<td class=\"cella\"><div class=\"tentativi\">" +
           counted(cell.attempts, "tentativo", "tentativi") + "</div>";
    out += "<div class=\"migliore\" title=\"" + html_escape(result_detail(*cell.best)) +
           "\">migliore: " + html_escape(result_text(*cell.best)) + "</div>";
    out += "<div class=\"ultimo\" title=\"" + html_escape(result_detail(*cell.last)) +
           "\">ultimo: " + html_escape(result_text(*cell.last)) + "</div>";
    out += "<div class=\"tempo\">tempo: " + duration(cell.seconds) + "</div></td>";
}

void append_pupils_table(std::string& out, const ClassReport& report) {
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
        out +=
            "<th colspan=\"" + std::to_string(j - i) + "\" scope=\"colgroup\" class=\"programma\">";
        out += html_escape(kProgramTitles[report.activities[i].program].title);
        out += "</th>";
        i = j;
    }
    out += "</tr><tr>";
    for (const Activity& a : report.activities) {
        out += "<th scope=\"col\" class=\"attivita\">" + html_escape(a.name) + "</th>";
    }
    out += "</tr></thead><tbody>";
    for (const Pupil& pupil : report.pupils) {
        out += "<tr><th scope=\"row\" class=\"nome\">" + pupil_name(pupil.name) +
               "</th><td class=\"grafico\">";
        append_chart(out, pupil);
        out += "</td>";
        for (const Cell& cell : pupil.cells) append_cell(out, cell);
        out += "</tr>";
    }
    out += "</tbody></table></div></section>";
}

void append_class_view(std::string& out, const ClassReport& report) {
    out +=
        "<section class=\"classe\"><h2>La classe</h2><table class=\"classe\"><thead><tr>"
        "<th scope=\"col\">Programma</th><th scope=\"col\">Attività</th>"
        "<th scope=\"col\">Alunni che l'hanno provata</th>"
        "<th scope=\"col\">Alunni che l'hanno completata</th>"
        "<th scope=\"col\">Errori per tentativo (mediana)</th></tr></thead><tbody>";
    for (std::size_t i = 0; i < report.activities.size(); ++i) {
        const Activity& a = report.activities[i];
        const ActivitySummary& s = report.summaries[i];
        out += "<tr><td>" + html_escape(kProgramTitles[a.program].title) +
               "</td><th scope=\"row\">" + html_escape(a.name) + "</th><td class=\"provata\">" +
               std::to_string(s.pupils_tried) + "</td><td class=\"completata\">" +
               std::to_string(s.pupils_completed) + "</td><td class=\"mediana\">" +
               decimal(s.median_errors) + "</td></tr>";
    }
    out += "</tbody></table></section>";
}

void append_reading_note(std::string& out, const ResultsReader& reader) {
    out += "<footer class=\"letture\"><p>Letti: ";
    bool first = true;
    for (const SourceTally& s : reader.sources()) {
        if (!first) out += "; ";
        first = false;
        out += "<span class=\"fonte\">" + html_escape(s.name) + "</span> (" +
               counted(s.rows, "riga", "righe");
        if (s.skipped > 0) out += ", " + std::to_string(s.skipped) + " saltate";
        out += ")";
    }
    out +=
        ".</p><p class=\"saltate\">Righe saltate perché danneggiate o di un altro formato: "
        "<b>" +
        std::to_string(reader.skipped()) + "</b>.</p>";
    if (reader.duplicates() > 0) {
        out += "<p class=\"doppie\">Righe presenti più volte, contate una volta sola: <b>" +
               std::to_string(reader.duplicates()) + "</b>.</p>";
    }
    out += "</footer>";
}

}  // namespace

std::string html_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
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
    out.reserve(4096 + attempts * 400);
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
        out += "<p class=\"periodo\">" + counted(report.pupils.size(), "alunno", "alunni") + ", " +
               counted(attempts, "tentativo", "tentativi") + ", dal " + shown_day(*first) + " al " +
               shown_day(*last) + ".</p>";
        out +=
            "<p class=\"legenda\">Nei grafici ogni punto è un tentativo, da sinistra a destra "
            "nell'ordine del tempo: <span class=\"punto\" style=\"background:#2a7d2a\"></span> "
            "completata, <span class=\"punto\" style=\"background:#d9822b\"></span> lasciata, "
            "finita con M o chiusa.</p>";
        append_pupils_table(out, report);
        append_class_view(out, report);
    }
    append_reading_note(out, reader);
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
