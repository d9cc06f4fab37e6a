# A single-mode source is the catalogue followed by one student: TOML lets the student's tables
# come last, so the two files are simply written one after the other.
# Usage: cmake -DKATALOG=katalog.toml -DSCHUELER=schueler.toml -DAUSGABE=quelle.toml -P QuelleVerbinden.cmake
file(READ "${KATALOG}" katalog)
file(READ "${SCHUELER}" schueler)
file(WRITE "${AUSGABE}.tmp" "${katalog}\n${schueler}")
file(RENAME "${AUSGABE}.tmp" "${AUSGABE}")
