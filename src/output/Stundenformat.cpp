#include "output/Stundenformat.h"

QString Stundenformat(double wert, const QLocale& locale) {
    QLocale ohneGruppen = locale;
    ohneGruppen.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QString text = ohneGruppen.toString(wert, 'f', 1);
    const QString null = ohneGruppen.zeroDigit() + ohneGruppen.decimalPoint();
    const qsizetype vorzeichen =
        text.startsWith(ohneGruppen.negativeSign()) ? ohneGruppen.negativeSign().size() : 0;
    if (text.mid(vorzeichen).startsWith(null))
        text.remove(vorzeichen, ohneGruppen.zeroDigit().size());
    return text;
}
