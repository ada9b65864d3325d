// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_section.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "html_text.hpp"
#include "report_grid.hpp"

namespace report {

namespace {

// The chart and the room left around the plot for the scale and the dates.
constexpr float kChartWidth = 640.0f;
constexpr float kChartHeight = 110.0f;
constexpr float kPlotLeft = 28.0f;
constexpr float kPlotRight = 10.0f;
constexpr float kPlotTop = 8.0f;
constexpr float kPlotBottom = 18.0f;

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

void put_text(std::string& out, std::string_view css_class, float x, float y,
              const std::string& text) {
    out += "<text class=\"";
    out += css_class;
    out += '"';
    put_whole_attributes(out, {{"x", x}, {"y", y}});
    out += '>';
    out += text;
    out += "</text>";
}

struct ChartScale {
    float most;
    float plot_width;
    float plot_height;
    float bottom;
};

ChartScale scale_of(const ClassReport& report) {
    return {std::max(1.0f, report.most_errors), kChartWidth - kPlotLeft - kPlotRight,
            kChartHeight - kPlotTop - kPlotBottom, kChartHeight - kPlotBottom};
}

// Errors of each attempt, placed by its moment between the first and the last of the report,
// on one scale for the whole class, so that two pupils' charts compare at a glance. The axes,
// the dates and the scale are the same for every pupil: drawn once, used by each chart. Each
// point is a dot (a stroke of no length with round ends), completed ones and the others apart.
void put_chart(std::string& out, const ClassReport& report, const Pupil& pupil) {
    const ChartScale scale = scale_of(report);
    const auto span = static_cast<float>(report.last_instant - report.first_instant);
    const auto x_of = [&](const ResultRow& row) {
        if (span <= 0.0f) return kPlotLeft + scale.plot_width / 2.0f;
        return kPlotLeft +
               scale.plot_width * static_cast<float>(row.instant - report.first_instant) / span;
    };
    const auto y_of = [&](float errors) {
        return scale.bottom - scale.plot_height * errors / scale.most;
    };
    out += "<svg class=andamento viewBox=\"0 0 ";
    put_whole(out, kChartWidth);
    out += ' ';
    put_whole(out, kChartHeight);
    out +=
        "\" role=img aria-label=\"Errori per tentativo\" aria-describedby=scala-grafici>"
        "<use href=\"#assi\"/>";
    for (const bool completed : {true, false}) {
        std::string dots;
        for (const ResultRow* row : pupil.attempts) {
            if ((row->ending == Ending::Completed) != completed) continue;
            dots += 'M';
            put_whole(dots, x_of(*row));
            dots += ' ';
            put_whole(dots, y_of(row->errors));
            dots += "h0";
        }
        if (dots.empty()) continue;
        out += completed ? "<path class=completate d=\"" : "<path class=altre d=\"";
        out += dots;
        out += "\"/>";
    }
    out += "</svg>";
}

// A time to the minute, "12 min"; under a minute in seconds.
void put_minutes(std::string& out, float seconds) {
    if (seconds < 60.0f) {
        put_whole(out, seconds);
        out += " s";
        return;
    }
    if (std::nearbyint(seconds / 60.0f) >= 60.0f) {
        put_duration(out, seconds);
        return;
    }
    put_whole(out, seconds / 60.0f);
    out += " min";
}

// The dates of a cell: one day, or the first and the last; without the year when the whole
// report is in one year (the period line says which).
void put_dates(std::string& out, const Cell& cell, bool with_year) {
    const auto day = [&](const ResultRow& row) {
        if (with_year) {
            put_day(out, row);
            return;
        }
        put_escaped(out, row.date().substr(8, 2));
        out += '/';
        put_escaped(out, row.date().substr(5, 2));
    };
    day(*cell.first);
    if (cell.first->date().substr(0, 10) == cell.last->date().substr(0, 10)) return;
    out += "–";
    day(*cell.last);
}

void put_activity_line(std::string& out, const Activity& activity, const Cell& cell,
                       bool with_year) {
    out += "<tr><th>";
    put_escaped(out, activity.name);
    out += "<td>";
    put_dates(out, cell, with_year);
    out += "<td>";
    put_count(out, static_cast<long long>(cell.attempts));
    // Where nothing is judged there is nothing right or wrong to count.
    if (activity.judges) {
        out += "<td>";
        put_whole(out, cell.right);
        out += "<td>";
        put_whole(out, cell.wrong);
    } else {
        out += "<td colspan=2>non giudicate";
    }
    out += "<td>";
    put_whole(out, cell.errors);
    out += "<td>";
    if (cell.has_points) put_whole(out, cell.points);
    out += "<td>";
    put_minutes(out, cell.seconds);
    out += "<td>";
    // How the last attempt ended, and whether an earlier one was completed.
    put_ending(out, *cell.last);
    if (cell.best->ending == Ending::Completed && cell.last->ending != Ending::Completed)
        out += "; completata prima";
}

// The attempts left before a single answer, apart: they are no attempt at the activity.
void put_unanswered(std::string& out, const Pupil& pupil) {
    if (pupil.unanswered.empty()) return;
    out +=
        "<p class=\"senza-risposta\">Aperte e lasciate senza alcuna risposta, non contate come "
        "tentativi: ";
    for (std::size_t i = 0; i < pupil.unanswered.size(); ++i) {
        const ResultRow& row = *pupil.unanswered[i];
        if (i > 0) out += "; ";
        put_escaped(out, row.activity());
        out += " (";
        put_time(out, row);
        out += ", ";
        put_ending(out, row);
        out += ')';
    }
    out += ".</p>";
}

}  // namespace

void put_chart_scale(std::string& out, const ClassReport& report) {
    const ChartScale scale = scale_of(report);
    std::string first_day, last_day, most;
    put_day(first_day, *report.first_row);
    put_day(last_day, *report.last_row);
    put_counted(most, scale.most, "errore", "errori");
    out +=
        "<p class=\"nota\" id=\"scala-grafici\">Nel grafico di ogni alunno ogni punto è un "
        "tentativo, nel giorno in cui è finito, dal " +
        first_day + " (a sinistra) al " + last_day + " (a destra); in alto " + most +
        ", in basso nessuno: la stessa scala per tutta la classe. <span class=\"m3\">●</span> "
        "completata, <span class=\"m1\">■</span> non completata.</p>";
    out +=
        "<svg class=\"assi\" width=\"0\" height=\"0\" aria-hidden=\"true\"><defs><g id=\"assi\">";
    out += "<path class=\"asse\" d=\"M";
    put_whole(out, kPlotLeft);
    out += ' ';
    put_whole(out, kPlotTop);
    out += 'V';
    put_whole(out, scale.bottom);
    out += 'H';
    put_whole(out, kChartWidth - kPlotRight);
    out += "\"/>";
    std::string most_number;
    put_whole(most_number, scale.most);
    put_text(out, "scala", kPlotLeft - 4.0f, kPlotTop + 4.0f, most_number);
    put_text(out, "scala", kPlotLeft - 4.0f, scale.bottom + 3.0f, "0");
    put_text(out, "data", kPlotLeft, kChartHeight - 4.0f, first_day);
    put_text(out, "data fine", kChartWidth - kPlotRight, kChartHeight - 4.0f, last_day);
    out += "</g></defs></svg>";
}

void put_pupil_section(std::string& out, const ClassReport& report, std::size_t index) {
    const Pupil& pupil = report.pupils[index];
    out += "<section class=\"alunno\" id=\"";
    put_pupil_anchor(out, index);
    out += "\"><h3>";
    put_pupil_name(out, pupil.name);
    if (!pupil.class_name.empty()) {
        out += " <small>classe <bdi>";
        put_escaped(out, pupil.class_name);
        out += "</bdi></small>";
    }
    out += "</h3>";
    put_chart(out, report, pupil);
    out +=
        "<table class=\"storia\"><thead><tr><th>Attività<th>Date<th>Tentativi<th>Giuste"
        "<th>Sbagliate<th>Errori<th>Punti<th>Tempo<th>Com'è finita<tbody>";
    const bool with_year =
        report.first_row->date().substr(0, 4) != report.last_row->date().substr(0, 4);
    // The activities under their program's name.
    std::size_t program = std::size(kProgramTitles);
    for (std::size_t a = 0; a < report.activities.size(); ++a) {
        const Activity& activity = report.activities[a];
        if (pupil.cells[a].attempts == 0) continue;
        if (activity.program != program) {
            program = activity.program;
            out += "<tr class=programma><th colspan=9>";
            put_escaped(out, kProgramTitles[program].title);
        }
        put_activity_line(out, activity, pupil.cells[a], with_year);
    }
    out += "</table>";
    put_unanswered(out, pupil);
    out += "</section>";
}

}  // namespace report
