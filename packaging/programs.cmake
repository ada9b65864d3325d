# SPDX-License-Identifier: GPL-3.0-or-later
# The programs a school installs, one entry each: what the desktop menu, the manual pages and the
# software centre say about them, and how their screenshot is taken. Everything packaging makes
# per program (desktop entry, manual pages in English and Italian, the metainfo's list and
# provided binaries, the screenshot) comes from these entries; a program that was not built is
# left out.
#
#   fractions_suite_program(<program> KIND <kind> [SECTION <manual section, 6 by default>]
#       NAME_IT <menu name> COMMENT_IT <menu comment>
#       SUMMARY_EN <manual page one-liner> SUMMARY_IT <the same in Italian>
#       ABOUT_EN <what the pupil does> ABOUT_IT <the same in Italian>
#       ANSWERS_EN <answers besides numbers> ANSWERS_IT <the same in Italian>
#       [SCREENSHOT_LINES <line>... SCREENSHOT_CAPTION_EN <text> SCREENSHOT_CAPTION_IT <text>])
#
# KIND names the templates the pages come from: man/<kind>.<section>.in, man/<kind>.it.<section>.in
# and, when it exists, desktop/<kind>.desktop.in. Every program that runs on the suite's displays
# is "pupil", in section 6 (games and education); a program of another kind brings its own
# templates.
# SCREENSHOT_LINES are typed into a headless run; the screen waiting for the next line is the
# screenshot. Texts are plain: no markup of either page format.
function(fractions_suite_program program)
  set(fields KIND SECTION NAME_IT COMMENT_IT SUMMARY_EN SUMMARY_IT ABOUT_EN ABOUT_IT ANSWERS_EN ANSWERS_IT
      SCREENSHOT_CAPTION_EN SCREENSHOT_CAPTION_IT)
  # Parsed from the arguments as given, so the empty lines of a screenshot's script stay.
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "${fields}" "SCREENSHOT_LINES")
  foreach(required KIND NAME_IT COMMENT_IT SUMMARY_EN SUMMARY_IT ABOUT_EN ABOUT_IT)
    if(NOT ARG_${required})
      message(FATAL_ERROR "fractions_suite_program(${program}): ${required} is missing")
    endif()
  endforeach()
  if(NOT ARG_SECTION)
    set(ARG_SECTION 6)
  endif()
  foreach(field IN LISTS fields)
    # Texts go into XML and roff as they are: none of the characters either format reads.
    if(ARG_${field} MATCHES "[<>&\\\\]" OR ARG_${field} MATCHES "^[.']")
      message(FATAL_ERROR "fractions_suite_program(${program}): ${field} holds markup characters")
    endif()
    set_property(GLOBAL PROPERTY FRACTIONS_SUITE_${program}_${field} "${ARG_${field}}")
  endforeach()
  set_property(GLOBAL PROPERTY FRACTIONS_SUITE_${program}_SCREENSHOT_LINES "${ARG_SCREENSHOT_LINES}")
  set_property(GLOBAL APPEND PROPERTY FRACTIONS_SUITE_PROGRAMS ${program})
endfunction()

# The value of one field of a program's entry, in <out>.
function(fractions_suite_field out program field)
  get_property(value GLOBAL PROPERTY FRACTIONS_SUITE_${program}_${field})
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

fractions_suite_program(exercise_workshop KIND pupil
  NAME_IT "Attività sulle frazioni"
  COMMENT_IT "Nove esercizi: nomi dei termini, confronti, somme, scale, uguaglianze e prodotti di frazioni"
  SUMMARY_EN "nine exercises on fractions from one menu"
  SUMMARY_IT "nove esercizi sulle frazioni da un solo menu"
  ABOUT_EN "A menu of nine exercises: the names of the terms of a fraction on a road cut into stretches, comparing two fractions, the idea of a fraction on a tiled wall, sums and subtractions on the wall, a fraction as a scale on a line, squares and rectangles in scale, equal fractions, and the product of fractions on a fuel tank."
  ABOUT_IT "Un menu di nove esercizi: i nomi dei termini di una frazione su una strada divisa in tratti, il confronto di due frazioni, il concetto di frazione su un muro di piastrelle, somme e sottrazioni sul muro, la frazione come scala su una linea, quadrati e rettangoli in scala, le frazioni uguali e il prodotto di frazioni su un serbatoio."
  ANSWERS_EN "R leaves the exercise for the menu; M ends the program."
  ANSWERS_IT "R lascia l'esercizio e torna al menu; M chiude il programma."
  SCREENSHOT_LINES "" "3" "" "" "" "4" ""
  SCREENSHOT_CAPTION_EN "The tiled wall: four of six parts covered"
  SCREENSHOT_CAPTION_IT "Il muro di piastrelle: quattro parti su sei ricoperte")

fractions_suite_program(level_path KIND pupil
  NAME_IT "Percorso sulle frazioni"
  COMMENT_IT "Un percorso di tredici livelli con contenitori di oggetti da dividere in parti"
  SUMMARY_EN "a path of thirteen levels on fractions"
  SUMMARY_IT "un percorso di tredici livelli sulle frazioni"
  ABOUT_EN "Thirteen levels built on boxes, packs and bags of sweets, cans and stickers: reading the fraction a picture shows, the quantity a fraction of a container holds, and eighths. A level is passed by turns without errors; the pupil starts at level 1 or 11."
  ABOUT_IT "Tredici livelli con scatole, confezioni e bustine di caramelle, lattine e figurine: leggere la frazione che un disegno mostra, la quantità contenuta in una frazione di un contenitore, gli ottavi. Un livello si supera con turni senza errori; si parte dal livello 1 o dall'11."
  ANSWERS_EN "R starts the path again from its first screens, with errors and time back to zero; P shows the right answers from then on and NO stops showing them; M ends the program."
  ANSWERS_IT "R fa ripartire il percorso dalle prime schermate, con errori e tempo azzerati; P mostra da allora le risposte giuste e NO smette di mostrarle; M chiude il programma."
  SCREENSHOT_LINES "" "" "" ""
  SCREENSHOT_CAPTION_EN "Two of five packs are green"
  SCREENSHOT_CAPTION_IT "Due confezioni verdi su cinque")

fractions_suite_program(problem_modes KIND pupil
  NAME_IT "Problemi con le frazioni"
  COMMENT_IT "La frazione di una quantità trovata passando per l'unità frazionaria"
  SUMMARY_EN "the fraction of a quantity through the unit fraction"
  SUMMARY_IT "la frazione di una quantità attraverso l'unità frazionaria"
  ABOUT_EN "A menu of four activities on the fraction of a quantity, reached through the unit fraction: the complete path on a drawing, a word problem, a guided check and an unguided check."
  ABOUT_IT "Un menu di quattro attività sulla frazione di una quantità, trovata passando per l'unità frazionaria: il percorso completo su un disegno, un problema, una verifica guidata e una verifica non guidata."
  ANSWERS_EN "F leaves the activity for the menu, with the counters back to zero; M ends the program."
  ANSWERS_IT "F lascia l'attività e torna al menu, con i contatori azzerati; M chiude il programma."
  SCREENSHOT_LINES "" "1" "" "" "" ""
  SCREENSHOT_CAPTION_EN "Four fifths of 10 on a line cut in five"
  SCREENSHOT_CAPTION_IT "I quattro quinti di 10 su una linea divisa in cinque")

fractions_suite_program(whole_from_part KIND pupil
  NAME_IT "Dalla parte all'intero"
  COMMENT_IT "Sette problemi: si conosce una frazione dell'insieme e si cerca l'intero"
  SUMMARY_EN "seven problems that find the whole from a known part"
  SUMMARY_IT "sette problemi che trovano l'intero da una parte nota"
  ABOUT_EN "Seven word problems in which a fraction of a whole is known and the whole is asked for, each worked through on a drawing of the whole as a set, with errors, points and time on a score board."
  ABOUT_IT "Sette problemi in cui si conosce una frazione di un intero e si cerca l'intero, ognuno risolto sul disegno dell'intero come insieme, con errori, punti e tempo sul tabellone."
  ANSWERS_EN "R starts the current problem again; P shows the right answers from then on and NO stops showing them; M ends the program."
  ANSWERS_IT "R fa ripartire il problema in corso; P mostra da allora le risposte giuste e NO smette di mostrarle; M chiude il programma."
  SCREENSHOT_LINES "" "" "" "" "" "4" "3" ""
  SCREENSHOT_CAPTION_EN "Three quarters of the barrel are 120 litres"
  SCREENSHOT_CAPTION_IT "Tre quarti della botte sono 120 litri")

fractions_suite_program(tiler_problem KIND pupil
  NAME_IT "Il piastrellista"
  COMMENT_IT "Il problema del piastrellista che in alcuni giorni ricopre una terrazza"
  SUMMARY_EN "the problem of a tiler who covers a terrace"
  SUMMARY_IT "il problema del piastrellista che ricopre una terrazza"
  ABOUT_EN "One problem about a tiler who covers a terrace in a number of days: the days worked, the tiles laid each day, the whole terrace, the part tiled and the part still to tile, replayed with new numbers."
  ABOUT_IT "Un problema su un piastrellista che ricopre una terrazza in alcuni giorni: i giorni di lavoro, le piastrelle posate ogni giorno, tutta la terrazza, la parte piastrellata e quella ancora da piastrellare, rigiocato con numeri nuovi."
  ANSWERS_EN "R starts the program again after its credits, with the errors back to zero; M ends the program."
  ANSWERS_IT "R fa ripartire il programma dopo la presentazione, con gli errori azzerati; M chiude il programma."
  SCREENSHOT_LINES "" "" "" "" "4" "2" "" "" ""
  SCREENSHOT_CAPTION_EN "Two quarters of the terrace tiled in two days"
  SCREENSHOT_CAPTION_IT "Due quarti della terrazza piastrellati in due giorni")

fractions_suite_program(fractions_report KIND report SECTION 1
  NAME_IT "Risultati della classe"
  COMMENT_IT "Il resoconto della classe dai file dei risultati dei programmi"
  SUMMARY_EN "the class at a glance from the results the programs write"
  SUMMARY_IT "la classe a colpo d'occhio dai risultati che scrivono i programmi"
  ABOUT_EN "The teacher's report: it reads the results files the programs write, one or many, and makes one page that shows the class at a glance, a mark for each pupil and activity, then each pupil on a sheet of their own with every activity and a chart of errors over the days, and for each activity how many pupils completed it and the median errors; or one merged table of every row instead."
  ABOUT_IT "Il resoconto per l'insegnante: legge i file dei risultati che scrivono i programmi, uno o molti, e fa una pagina che mostra la classe a colpo d'occhio, un segno per ogni alunno e attività, poi ogni alunno in un foglio suo con tutte le attività e un grafico degli errori nei giorni, e per ogni attività quanti alunni l'hanno completata e la mediana degli errori; oppure, invece, una sola tabella unita di tutte le righe.")
