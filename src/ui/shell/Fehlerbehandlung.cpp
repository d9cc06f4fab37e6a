#include "ui/shell/Fehlerbehandlung.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

using namespace Qt::Literals::StringLiterals;

namespace {

QString lesbar(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> klar(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    return QString::fromUtf8(status == 0 && klar ? klar.get() : mangled);
}

} // namespace

QString FehlerTyp(const std::exception_ptr& fehler) {
    try {
        std::rethrow_exception(fehler);
    } catch (const std::exception& e) {
        // The dynamic type, not the std::exception we caught it as.
        return lesbar(typeid(e).name());
    } catch (...) {
        const std::type_info* typ = abi::__cxa_current_exception_type();
        return typ ? lesbar(typ->name()) : u"unbekannt"_s;
    }
}

QString UnbekannterFehlerText(const std::exception_ptr& fehler) {
    return u"Ein unbekannter Fehler ist aufgetreten.\n("_s + FehlerTyp(fehler) + u")"_s;
}
