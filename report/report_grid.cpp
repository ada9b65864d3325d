// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_grid.hpp"

#include "html_text.hpp"

namespace report {

namespace {

// Bytes of a name that the name column shows without cutting it (about 22 letters).
constexpr std::size_t kNameShownWhole = 22;

const MarkSymbol& symbol_of(Mark mark) {
    for (const MarkSymbol& s : kMarkSymbols)
        if (s.mark == mark) return s;
    return kMarkSymbols[0];
}

// The headings of the grid: each program over its activities, then their short labels with the
// whole name on hover.
void put_headings(std::string& out, const ClassReport& report) {
    out += "<thead><tr><th rowspan=\"2\" scope=\"col\" class=\"nome\">Alunno</th>";
    for (std::size_t i = 0; i < report.activities.size();) {
        std::size_t j = i;
        while (j < report.activities.size() &&
               report.activities[j].program == report.activities[i].program)
            ++j;
        out += "<th colspan=\"";
        put_count(out, static_cast<long long>(j - i));
        out += "\" scope=\"colgroup\" class=\"programma\" title=\"";
        put_escaped(out, kProgramTitles[report.activities[i].program].title);
        out += "\">";
        put_escaped(out, kProgramTitles[report.activities[i].program].title);
        out += "</th>";
        i = j;
    }
    out += "</tr><tr>";
    for (std::size_t i = 0; i < report.activities.size(); ++i) {
        const Activity& a = report.activities[i];
        const bool starts_program = i == 0 || report.activities[i - 1].program != a.program;
        out += starts_program ? "<th scope=\"col\" class=\"attivita inizio\" title=\""
                              : "<th scope=\"col\" class=\"attivita\" title=\"";
        put_escaped(out, kProgramTitles[a.program].title);
        out += ": ";
        put_escaped(out, a.name);
        out += "\">";
        put_escaped(out, a.label);
        out += "</th>";
    }
    out += "</tr></thead>";
}

// One cell: the mark, or the share of right answers where the activity never finishes, and the
// attempts as a small number. The details are in the pupil's section, not repeated here.
void put_cell(std::string& out, const Activity& activity, const Cell& cell) {
    // An activity not tried: the page of a whole school has tens of thousands of them, so the
    // cell has no class; the style greys it.
    if (cell.attempts == 0) {
        out += "<td>–";
        return;
    }
    // Rows written before the drawing boards stopped judging still count their numbers as
    // wrong: where nothing is judged there is no share to show.
    if (!activity.can_finish && activity.judges && cell.right + cell.wrong > 0.0f) {
        out += "<td class=q>";
        put_percent(out, cell.right, cell.wrong);
    } else {
        const MarkSymbol& s = symbol_of(cell.mark);
        out += "<td class=";
        out += s.css_class;
        out += '>';
        out += s.symbol;
    }
    // The cell's end closes the <i> (a cell keeps its formatting to itself).
    out += "<i>";
    put_count(out, static_cast<long long>(cell.attempts));
}

}  // namespace

void put_pupil_anchor(std::string& out, std::size_t pupil) {
    out += 'a';
    put_count(out, static_cast<long long>(pupil));
}

void put_class_anchor(std::string& out, std::size_t class_index) {
    out += 'c';
    put_count(out, static_cast<long long>(class_index));
}

void put_grid_legend(std::string& out) {
    out += "<p class=\"legenda\">";
    for (const MarkSymbol& s : kMarkSymbols) {
        out += "<span class=\"";
        out += s.css_class;
        out += "\">";
        out += s.symbol;
        out += "</span> ";
        out += s.meaning;
        out += " · ";
    }
    out +=
        "<span class=\"q\">80%</span> risposte giuste, nelle attività che non finiscono mai · "
        "il numero piccolo: i tentativi.</p>";
}

void put_grid(std::string& out, const ClassReport& report, std::size_t class_index) {
    const ClassGroup& group = report.classes[class_index];
    // Each class's grid in a box the browser may leave undrawn while it is out of sight.
    out += "<div class=\"griglia-classe\"><table class=\"griglia\" id=\"";
    put_class_anchor(out, class_index);
    out += '"';
    if (!group.name.empty()) {
        out += "><caption>Classe <bdi>";
        put_escaped(out, group.name);
        out += "</bdi></caption>";
    } else if (report.classes.size() > 1) {
        out += "><caption>Senza classe</caption>";
    } else {
        out += '>';
    }
    put_headings(out, report);
    out += "<tbody>";
    for (std::size_t p = group.first; p < group.first + group.count; ++p) {
        const Pupil& pupil = report.pupils[p];
        out += "<tr><th><a href=\"#";
        put_pupil_anchor(out, p);
        out += '"';
        // A name too long for its column is cut short; the whole of it shows on hover.
        if (pupil.name.size() > kNameShownWhole) {
            out += " title=\"";
            put_pupil_label(out, pupil.name);
            out += '"';
        }
        out += '>';
        put_pupil_name(out, pupil.name);
        out += "</a></th>";
        for (std::size_t a = 0; a < report.activities.size(); ++a)
            put_cell(out, report.activities[a], pupil.cells[a]);
    }
    out += "</tbody></table></div>";
}

void put_key(std::string& out, const ClassReport& report) {
    out += "<section class=\"chiave\"><h2>Le attività</h2><dl>";
    for (std::size_t i = 0; i < report.activities.size(); ++i) {
        const Activity& a = report.activities[i];
        if (i == 0 || report.activities[i - 1].program != a.program) {
            if (i > 0) out += "</dd>";
            out += "<dt>";
            put_escaped(out, kProgramTitles[a.program].title);
            out += "</dt><dd>";
        } else {
            out += " · ";
        }
        out += "<b>";
        put_escaped(out, a.label);
        out += "</b> ";
        put_escaped(out, a.name);
    }
    if (!report.activities.empty()) out += "</dd>";
    out += "</dl></section>";
}

}  // namespace report
