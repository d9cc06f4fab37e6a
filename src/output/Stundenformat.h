#pragma once

#include <QLocale>
#include <QString>

// Weekly hours in the pattern "###.0": exactly one decimal place, no leading zero and no grouping,
// with the locale's decimal separator. The program sets the German locale, so the wizard and the
// printed plan both show «34,0» and «,5».
QString Stundenformat(double wert, const QLocale& locale = QLocale());
