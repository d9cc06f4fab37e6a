#pragma once

#include <QString>
#include <exception>

// The readable C++ type name of a thrown object, such as "std::out_of_range".
QString FehlerTyp(const std::exception_ptr& fehler);
// What the application-wide handler tells the student about a failure nobody expected.
QString UnbekannterFehlerText(const std::exception_ptr& fehler);
