#include "marking/Markierungsnamen.h"

#include "regulation/APOGost.h"
#include "regulation/Markierung.h"

#include <QString>

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<int> namens(const APOGost& apo, const QString& name) {
    const int id = apo.MarkIDSuchen(name);
    // The lookup answers 0 for a missing name, and 0 is the neutral course marking.
    const Markierung* m = apo.MarkierungSuchen(id);
    if (!m || m->Bezeichnung.compare(name, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return id;
}

} // namespace

std::optional<int> Klausurkurs(const APOGost& apo) {
    return namens(apo, u"Klausurkurs"_s);
}

std::optional<int> Zusatzkurs(const APOGost& apo) {
    return namens(apo, u"Zusatzkurs"_s);
}
