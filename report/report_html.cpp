// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_html.hpp"

#include "html_text.hpp"
#include "pupil_section.hpp"
#include "report_grid.hpp"

namespace report {

namespace {

// Walks the activities and their summaries side by side, so summaries[i] must belong to
// activities[i]. The numbers are taken over the report as a whole: unlike the grids, this table is
// not split by class.
void put_class_view(std::string& out, const ClassReport& report) {
    // Six headings here, six cells in each row below: a column added or moved in one place has to
    // change in the other too.
    out +=
        "<section class=\"classe\"><h2>La classe, attività per attività</h2><table "
        "class=\"classe\"><thead><tr><th scope=\"col\">Programma</th><th "
        "scope=\"col\">Attività</th>"
        "<th scope=\"col\">Alunni che l'hanno provata</th>"
        "<th scope=\"col\">Alunni che l'hanno completata</th>"
        "<th scope=\"col\">Risposte giuste</th>"
        "<th scope=\"col\">Errori per tentativo (mediana)</th></tr></thead><tbody>";
    for (std::size_t i = 0; i < report.activities.size(); ++i) {
        const Activity& a = report.activities[i];
        const ActivitySummary& s = report.summaries[i];
        out += "<tr><td>";
        // The program number is used directly as an index into kProgramTitles, so it must be a
        // valid place in that table. The title is repeated on every row, which lets a row be read
        // without looking at the ones above it.
        put_escaped(out, kProgramTitles[a.program].title);
        out += "</td><th scope=\"row\">";
        put_escaped(out, a.name);
        out += "</th><td class=\"provata\">";
        put_count(out, static_cast<long long>(s.pupils_tried));
        // An activity that goes on until it is left is never completed: no count that reads
        // as "nobody finished".
        out += "</td><td class=\"completata\">";
        if (a.can_finish)
            put_count(out, static_cast<long long>(s.pupils_completed));
        else
            out += "non finisce";
        out += "</td><td class=\"giuste\">";
        // The cell stays empty when the activity judges nothing or no answer has been judged yet:
        // a share needs at least one judged answer, and a 0% would read as "all wrong".
        if (a.judges && s.right + s.wrong > 0.0f) put_percent(out, s.right, s.wrong);
        out += "</td><td class=\"mediana\">";
        // Without this test an activity nobody tried would show a median, as if pupils had worked
        // through it. A zero in this column therefore comes from real attempts.
        if (s.pupils_tried > 0) put_decimal(out, s.median_errors);
        out += "</td></tr>";
    }
    out += "</tbody></table></section>";
}

// Every input with what it gave: rows read, lines skipped and why, or why it gave nothing.
void put_reading_note(std::string& out, const ClassReport& report, const ResultsReader& reader) {
    out += "<footer class=\"letture\"><h2>Che cosa è stato letto</h2><ul class=\"fonti\">";
    for (const SourceTally& s : reader.sources()) {
        out += "<li><bdi class=\"fonte\">";
        put_escaped(out, s.name);
        out += "</bdi>: ";
        // An input that could not be used has no row counts worth showing. This branch closes its
        // own list item before it moves on, since the closing tag at the end of the loop is not
        // reached. The problem's text is added unescaped, so it must already be fit for HTML.
        if (s.problem != InputProblem::None) {
            out += "<b class=\"problema\">";
            out += input_problem_text(s.problem);
            out += "</b></li>";
            continue;
        }
        put_counted(out, static_cast<long long>(s.rows), "riga letta", "righe lette");
        if (s.skipped > 0) {
            out += ", <b class=\"saltate\">";
            put_counted(out, static_cast<long long>(s.skipped), "saltata", "saltate");
            out += "</b> (";
            // Reasons with a zero count are passed over, so the index cannot tell whether a
            // separator is due; this flag does. With counts 0, 2 and 1 the brackets hold the
            // second reason with 2, a semicolon, then the third with 1.
            bool first = true;
            for (std::size_t r = 0; r < kSkipReasonCount; ++r) {
                if (s.skipped_for[r] == 0) continue;
                if (!first) out += "; ";
                first = false;
                // The loop index becomes the reason itself: the values of SkipReason must run from
                // 0 without gaps, in the same order as the counts in skipped_for.
                put_escaped(out, skip_reason_text(static_cast<SkipReason>(r)));
                out += ": ";
                put_count(out, static_cast<long long>(s.skipped_for[r]));
            }
            out += ')';
        }
        out += "</li>";
    }
    out += "</ul>";
    // The reader keeps one count of duplicates for all its inputs together, so this line stands
    // outside the list of sources.
    if (reader.duplicates() > 0) {
        out += "<p class=\"doppie\">Righe presenti più volte, contate una volta sola: <b>";
        put_count(out, static_cast<long long>(reader.duplicates()));
        out += "</b>.</p>";
    }
    // This count comes from the report and not from the reader: such rows were read correctly and
    // are included in the "righe lette" above, but the chosen period leaves them out.
    if (report.rows_outside_period > 0) {
        out += "<p class=\"fuori\">Righe di altri giorni, fuori dal periodo: <b>";
        put_count(out, static_cast<long long>(report.rows_outside_period));
        out += "</b>.</p>";
    }
    if (!report.merges.empty()) {
        out +=
            "<p class=\"uniti\">Nomi scritti in modi diversi, presi come un solo alunno:</p><ul "
            "class=\"uniti\">";
        // A shown name A with the variants B and C gives: A anche come «B», «C». The names go
        // through put_pupil_name, as in the grid, so a pupil reads the same in both places.
        for (const NameMerge& m : report.merges) {
            out += "<li>";
            put_pupil_name(out, m.shown);
            out += " anche come ";
            for (std::size_t i = 0; i < m.variants.size(); ++i) {
                if (i > 0) out += ", ";
                out += "«";
                put_pupil_name(out, m.variants[i]);
                out += "»";
            }
            out += "</li>";
        }
        out += "</ul>";
    }
    out += "</footer>";
}

// Which days the page shows.
void put_period(std::string& out, const ClassReport& report) {
    const Period& p = report.period;
    out += "<p class=\"periodo\">Periodo: ";
    // An empty bound means the period is open on that side. The case with both empty has to come
    // first: the next two tests look at one bound only, and rely on the other being set.
    if (p.from.empty() && p.to.empty()) {
        out += "tutti i risultati";
    } else if (p.to.empty()) {
        out += "dal ";
        put_iso_day(out, p.from);
    } else if (p.from.empty()) {
        out += "fino al ";
        put_iso_day(out, p.to);
    } else {
        out += "dal ";
        put_iso_day(out, p.from);
        out += " al ";
        put_iso_day(out, p.to);
    }
    // Summed from the pupils in the report, not from the rows read, so the total agrees with what
    // the page goes on to show.
    std::size_t attempts = 0;
    for (const Pupil& pupil : report.pupils) attempts += pupil.attempts.size();
    out += " · ";
    put_counted(out, static_cast<long long>(report.pupils.size()), "alunno", "alunni");
    out += ", ";
    put_counted(out, static_cast<long long>(attempts), "tentativo", "tentativi");
    out += ".</p>";
}

// The classes, when there is more than one, each a link to its grid.
void put_contents(std::string& out, const ClassReport& report) {
    if (report.classes.size() < 2) return;
    out += "<nav class=\"indice\"><h2>Classi</h2><ul>";
    for (std::size_t i = 0; i < report.classes.size(); ++i) {
        const ClassGroup& g = report.classes[i];
        out += "<li><a href=\"#";
        // The link and the id of the grid are both written by put_class_anchor from the place in
        // report.classes: i = 2 links to "c2", the id put_grid gives to the third class. Numbering
        // the entries in another way would break the links.
        put_class_anchor(out, i);
        out += "\">";
        if (g.name.empty()) {
            out += "Senza classe";
        } else {
            // The bdi element keeps a name written right to left from reordering the brackets and
            // the count that follow it.
            out += "Classe <bdi>";
            put_escaped(out, g.name);
            out += "</bdi>";
        }
        out += "</a> (";
        put_counted(out, static_cast<long long>(g.count), "alunno", "alunni");
        out += ")</li>";
    }
    out += "</ul></nav>";
}

}  // namespace

// A wrapper for callers that want a string of their own; the sections append with put_escaped
// directly. The reserve covers text with nothing to escape, and the string grows when entities
// make it longer.
std::string html_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    put_escaped(out, text);
    return out;
}

// The class names must match those written by the put_ functions here, in the grid and in the
// pupils' sections. Rules are kept under .risultati so that they leave the rest of a host page
// alone; @page cannot be limited that way and sets the paper for the whole document.
std::string report_style() {
    // Cells without a class are the untried ones from put_cell, greyed like m0. In the grid,
    // headings stick to the top and names to the left; the z-index order (names 1, headings 2,
    // corner 3) decides which covers which while scrolling. The second heading row stops at 1.6em
    // to clear the first, so that offset and the row height change together. Printing turns off
    // the sticky headings and the deferred drawing, neither of which suits paper.
    return R"(.risultati { color: #111; background: #fff; font-family: system-ui, sans-serif;
  font-size: 0.95rem; line-height: 1.35; }
.risultati h2 { font-size: 1.2em; margin: 1.2em 0 0.5em; }
.risultati h3 { font-size: 1.1em; margin: 0 0 0.4em; }
.risultati table { border-collapse: collapse; }
.risultati th, .risultati td { border: 1px solid #bbb; padding: 0.3em 0.5em; vertical-align: top;
  text-align: left; }
.risultati thead th { background: #e8ecf4; }
.risultati .legenda span, .risultati table.griglia td { font-weight: 600; }
.risultati .m0, .risultati table.griglia td:not([class]) { color: #999; }
.risultati div.griglia-classe, .risultati section.alunno { content-visibility: auto;
  contain-intrinsic-size: auto 40em; }
.risultati .m1 { color: #b35900; }
.risultati .m2 { color: #8a6d00; }
.risultati .m3 { color: #1d6b1d; }
.risultati .q { color: #23408f; }
.risultati table.griglia { margin-bottom: 1em; }
.risultati table.griglia caption { text-align: left; font-weight: 600; padding: 0.3em 0; }
.risultati table.griglia th, .risultati table.griglia td { padding: 0.1em 0.15em;
  text-align: center; white-space: nowrap; }
.risultati table.griglia td { min-width: 1.7em; font-size: 0.9em; }
.risultati table.griglia td i { font-style: normal; font-weight: 400; font-size: 0.7em;
  color: #333; margin-left: 0.1em; vertical-align: sub; }
.risultati table.griglia thead th { position: sticky; top: 0; z-index: 2; height: 1.4em; }
.risultati table.griglia thead tr + tr th { top: 1.6em; }
.risultati table.griglia th.programma { font-size: 0.85em; overflow: hidden; max-width: 1em;
  text-overflow: ellipsis; }
.risultati table.griglia th.attivita { font-size: 0.85em; cursor: help; }
.risultati table.griglia .inizio { border-left: 2px solid #555; }
.risultati table.griglia th.nome, .risultati table.griglia tbody th { position: sticky; left: 0; background: #fff; z-index: 1;
  text-align: left; font-weight: 400; }
.risultati table.griglia thead th.nome { background: #e8ecf4; z-index: 3; }
.risultati table.griglia tbody th a { display: block; max-width: 12em; overflow: hidden;
  text-overflow: ellipsis; color: inherit; text-decoration: none; }
.risultati .senza-nome { font-style: italic; color: #555; }
.risultati .chiave dl { margin: 0; font-size: 0.85em; }
.risultati .chiave dt { font-weight: 600; margin-top: 0.3em; }
.risultati .chiave dd { margin: 0 0 0 1em; }
.risultati section.alunno { margin-top: 1.5em; }
.risultati section.alunno h3 small { font-weight: 400; color: #444; }
.risultati section.alunno h3 { overflow-wrap: anywhere; display: -webkit-box;
  -webkit-box-orient: vertical; -webkit-line-clamp: 3; overflow: hidden; }
.risultati svg.andamento { display: block; width: 100%; max-width: 40em; height: auto;
  background: #fafafa; }
.risultati svg.assi { position: absolute; }
.risultati svg .asse { fill: none; stroke: #999; stroke-width: 1; }
.risultati svg .completate, .risultati svg .altre { fill: none; stroke-width: 5;
  stroke-linecap: round; }
.risultati svg .completate { stroke: #1d6b1d; }
.risultati svg .altre { stroke: #b35900; stroke-linecap: square; }
.risultati svg .scala { font-size: 9px; fill: #555; text-anchor: end; }
.risultati svg .data { font-size: 9px; fill: #555; }
.risultati svg .fine { text-anchor: end; }
.risultati table.storia { font-size: 0.9em; }
.risultati table.storia tr.programma th { background: #f1f3f8; }
.risultati table.classe td.provata, .risultati table.classe td.completata,
.risultati table.classe td.giuste, .risultati table.classe td.mediana { text-align: right; }
.risultati footer { margin-top: 1.5em; font-size: 0.85em; color: #333; }
.risultati footer ul { margin: 0.2em 0; }
@page { size: A4 landscape; margin: 8mm; }
@media print {
  .risultati { font-size: 8pt; line-height: 1.2; }
  .risultati * { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
  .risultati h2 { margin: 0.4em 0 0.3em; }
  .risultati div.griglia-classe, .risultati section.alunno { content-visibility: visible; }
  .risultati div.griglia-classe { break-after: page; }
  .risultati table.griglia { font-size: 8.5pt; }
  .risultati table.griglia th, .risultati table.griglia td { padding: 0 0.15em; }
  .risultati table.griglia td { min-width: 1.6em; }
  .risultati table.griglia thead th { position: static; }
  .risultati table.griglia tr { break-inside: avoid; }
  .risultati section.alunno { break-before: page; break-inside: avoid; margin: 0; }
  .risultati table.griglia tbody th a { max-width: 11em; }
  .risultati svg.andamento { max-width: 55%; }
  .risultati table.storia { font-size: 7.5pt; }
  .risultati table.storia th, .risultati table.storia td { padding: 0 0.4em; line-height: 1.15; }
}
)";
}

std::string report_sections(const ClassReport& report, const ResultsReader& reader) {
    std::string out;
    std::size_t attempts = 0;
    for (const Pupil& p : report.pupils) attempts += p.attempts.size();
    // A guess at the final size, to save repeated copying of a long string. For 25 pupils, 40
    // activities and 1000 attempts: 8192 + 80000 + 12000 = 100192 bytes. A wrong guess costs only
    // time or memory, since the string still grows as needed.
    out.reserve(8192 + attempts * 80 + report.pupils.size() * report.activities.size() * 12);
    out += "<div class=\"risultati\">";
    put_period(out, report);
    // With no pupils the grids, key, class view and charts are all left out, but the period and
    // the reading note remain, and these can show why the page is empty.
    if (report.pupils.empty()) {
        out += "<p class=\"vuoto\">Nessun risultato da mostrare.</p>";
    } else {
        put_contents(out, report);
        out += "<section class=\"colpo-d-occhio\"><h2>La classe a colpo d'occhio</h2>";
        put_grid_legend(out);
        for (std::size_t c = 0; c < report.classes.size(); ++c) put_grid(out, report, c);
        out += "</section>";
        put_key(out, report);
        put_class_view(out, report);
        out += "<section class=\"alunni\"><h2>Alunno per alunno</h2>";
        // Has to come before the first pupil: it holds the axes that every chart below shares.
        put_chart_scale(out, report);
        // The index p must be the place in report.pupils, because the names in the grids link to
        // "a" followed by that number.
        for (std::size_t p = 0; p < report.pupils.size(); ++p) put_pupil_section(out, report, p);
        out += "</section>";
    }
    put_reading_note(out, report, reader);
    out += "</div>";
    return out;
}

std::string report_page(const ClassReport& report, const ResultsReader& reader) {
    // Built first so that its length is known when the page reserves its space.
    std::string sections = report_sections(report, reader);
    std::string page;
    page.reserve(sections.size() + 4096);
    // The utf-8 declaration is needed because marks and accented letters are written as plain
    // characters, not entities. Rules for body and h1 belong here and not in report_style, which
    // is also used inside another page.
    page +=
        "<!doctype html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>Risultati della classe</title>\n<style>\nbody { margin: 1.5em; background: "
        "#fff; }\nh1 { font-family: system-ui, sans-serif; font-size: 1.5em; }\n"
        "@media print { body { margin: 0; } h1 { font-size: 1.2em; margin: 0 0 0.3em; } }\n";
    // Goes in unescaped, as a style element requires, so the style text must never contain that
    // element's closing tag.
    page += report_style();
    page += "</style>\n</head>\n<body>\n<h1>Risultati della classe</h1>\n";
    page += sections;
    page += "\n</body>\n</html>\n";
    return page;
}

}  // namespace report
