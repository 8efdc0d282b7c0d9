#pragma once
// Table and column names in generated VB.NET: a name that is one of Visual Basic's reserved
// words (a column Date, a table Option) is written "[Date]" wherever the compiler would
// read it as the keyword; a name joined to other text (z_Date, GetOption) or inside a
// string needs nothing. Both the early and today's compilers read the brackets.

#include <QString>
#include <QStringView>

namespace generators
{

// The identifier Visual Basic reads as this name: each character a VB name cannot hold
// becomes '_', and a name that starts with a digit gets a leading '_'. A plain name, a
// keyword among them, comes back as it is (a keyword is bracketed where it stands alone).
QString vbIdentifier(const QString& name);

// The same for a language whose names start with a letter (VB6, Oracle's PL/SQL): a name
// that starts with anything else gets a leading 'n' in place of the '_'.
QString letterFirstIdentifier(const QString& name);

// Whether `name` is a reserved word of Visual Basic, whatever its case.
bool isVbKeyword(QStringView name);

// Whether a placeholder stands for a table or column name, the values that may be keywords.
bool isNamePlaceholder(QStringView placeholder);

// Text as it stands inside a VB string literal: each double quote doubled.
QString inVbString(QString text);

// Whether the text at `at` in a template line of VB code is inside a string literal.
bool isInVbString(QStringView line, qsizetype at);

// Whether the text from `at` in a template line of VB.NET code is code: outside a string
// literal and before a comment. `<dq>` stands for a double quote.
bool isVbCodeAt(QStringView line, qsizetype at);

} // namespace generators
