/*
 * Makes table and column names usable in generated Visual Basic, and inspects template lines for
 * string and comment context. isVbKeyword checks a name against a fixed set of reserved words, and
 * vbIdentifier and letterFirstIdentifier rewrite a name into an identifier. inVbString escapes
 * text for a string literal. isInVbString and isVbCodeAt scan a line from its start to tell
 * whether a position falls inside a string or after a comment, counting "<dq>" as a double quote.
 */
#include "generators/common/vb_names.h"

#include <QSet>

namespace generators
{

bool isVbKeyword(QStringView name)
{
    // The reserved words of today's language, which hold those of its first versions; a
    // word reserved only today is escaped all the same, which the early compilers accept.
    static const QSet<QString> words = [] {
        // The set is built once, on the first call, and holds only lower-case words, which is why
        // the lookup lowers the name first.
        QSet<QString> set;
        for (const char* word : {"addhandler",
                                 "addressof",
                                 "alias",
                                 "and",
                                 "andalso",
                                 "as",
                                 "boolean",
                                 "byref",
                                 "byte",
                                 "byval",
                                 "call",
                                 "case",
                                 "catch",
                                 "cbool",
                                 "cbyte",
                                 "cchar",
                                 "cdate",
                                 "cdbl",
                                 "cdec",
                                 "char",
                                 "cint",
                                 "class",
                                 "clng",
                                 "cobj",
                                 "const",
                                 "continue",
                                 "csbyte",
                                 "cshort",
                                 "csng",
                                 "cstr",
                                 "ctype",
                                 "cuint",
                                 "culng",
                                 "cushort",
                                 "date",
                                 "decimal",
                                 "declare",
                                 "default",
                                 "delegate",
                                 "dim",
                                 "directcast",
                                 "do",
                                 "double",
                                 "each",
                                 "else",
                                 "elseif",
                                 "end",
                                 "endif",
                                 "enum",
                                 "erase",
                                 "error",
                                 "event",
                                 "exit",
                                 "false",
                                 "finally",
                                 "for",
                                 "friend",
                                 "function",
                                 "get",
                                 "gettype",
                                 "getxmlnamespace",
                                 "global",
                                 "gosub",
                                 "goto",
                                 "handles",
                                 "if",
                                 "implements",
                                 "imports",
                                 "in",
                                 "inherits",
                                 "integer",
                                 "interface",
                                 "is",
                                 "isnot",
                                 "let",
                                 "lib",
                                 "like",
                                 "long",
                                 "loop",
                                 "me",
                                 "mod",
                                 "module",
                                 "mustinherit",
                                 "mustoverride",
                                 "mybase",
                                 "myclass",
                                 "nameof",
                                 "namespace",
                                 "narrowing",
                                 "new",
                                 "next",
                                 "not",
                                 "nothing",
                                 "notinheritable",
                                 "notoverridable",
                                 "object",
                                 "of",
                                 "on",
                                 "operator",
                                 "option",
                                 "optional",
                                 "or",
                                 "orelse",
                                 "overloads",
                                 "overridable",
                                 "overrides",
                                 "paramarray",
                                 "partial",
                                 "private",
                                 "property",
                                 "protected",
                                 "public",
                                 "raiseevent",
                                 "readonly",
                                 "redim",
                                 "rem",
                                 "removehandler",
                                 "resume",
                                 "return",
                                 "sbyte",
                                 "select",
                                 "set",
                                 "shadows",
                                 "shared",
                                 "short",
                                 "single",
                                 "static",
                                 "step",
                                 "stop",
                                 "string",
                                 "structure",
                                 "sub",
                                 "synclock",
                                 "then",
                                 "throw",
                                 "to",
                                 "true",
                                 "try",
                                 "trycast",
                                 "typeof",
                                 "uinteger",
                                 "ulong",
                                 "ushort",
                                 "using",
                                 "variant",
                                 "wend",
                                 "when",
                                 "while",
                                 "widening",
                                 "with",
                                 "withevents",
                                 "writeonly",
                                 "xor"})
            set.insert(QString::fromLatin1(word));
        return set;
    }();
    // Lowering makes the test blind to case: "DATE", "Date" and "date" all match.
    return words.contains(name.toString().toLower());
}

QString vbIdentifier(const QString& name)
{
    QString identifier;
    identifier.reserve(name.size() + 1);
    // Only a leading digit adds a '_', so "9lives" becomes "_9lives". A leading "$" is itself
    // replaced instead, so "$x" becomes "_x" with no extra character.
    if (!name.isEmpty() && name.front().isDigit())
        identifier.append(QLatin1Char('_'));
    for (const QChar c : name)
        identifier.append(c.isLetterOrNumber() || c == u'_' ? c : QLatin1Char('_'));
    return identifier;
}

QString letterFirstIdentifier(const QString& name)
{
    QString identifier = vbIdentifier(name);
    // Traced cases: "1abc" becomes "_1abc", whose added '_' is dropped before the 'n' goes on,
    // giving "n1abc". "_x" keeps its own '_' and gives "n_x". "$a" becomes "_a", and since the
    // name did not start with '_' that '_' is dropped too, giving "na".
    if (!identifier.isEmpty() && !identifier.front().isLetter()) {
        if (identifier.front() == u'_' && !name.startsWith(u'_'))
            identifier.remove(0, 1);
        identifier.prepend(QLatin1Char('n'));
    }
    return identifier;
}

bool isNamePlaceholder(QStringView placeholder)
{
    // These are exact, case-sensitive matches of the placeholder names whose values are table,
    // column or other object names.
    return placeholder == u"table" || placeholder == u"column" || placeholder == u"parent" ||
           placeholder == u"child" || placeholder == u"key_column" || placeholder == u"pk_column" ||
           placeholder == u"fk_column" || placeholder == u"source" || placeholder == u"member" ||
           placeholder == u"join" || placeholder == u"grid" || placeholder == u"owner";
}

QString inVbString(QString text)
{
    // text is taken by value, so replace edits the copy. a"b comes back as a""b, which VB reads as
    // one quote inside the literal.
    return text.replace(QLatin1Char('"'), QLatin1String("\"\""));
}

bool isInVbString(QStringView line, qsizetype at)
{
    bool inString = false;
    // The string state at `at` depends on every quote before it, so the scan must begin at the
    // line's start. It stops at `at` or at the line's end, whichever comes first.
    for (qsizetype i = 0; i < at && i < line.size(); ++i) {
        // An apostrophe counts only outside a string. In "it's" it is text, while in x = 1 ' "a"
        // it starts a comment and every later position gives false.
        const QChar c = line[i];
        // Each '"' and each "<dq>" flips the state, so VB's doubled quote "" flips twice and
        // leaves the state unchanged. Only the '<' of "<dq>" counts; the rest of it is plain text.
        if (c == u'"' || (c == u'<' && line.sliced(i).startsWith(u"<dq>")))
            inString = !inString;
        else if (c == u'\'' && !inString)
            return false;
    }
    // This is reached only when no comment came before `at`. It gives true at the b of s = "a b",
    // which follows one open quote.
    return inString;
}

bool isVbCodeAt(QStringView line, qsizetype at)
{
    bool inString = false;
    // The scan is the same as in isInVbString, but the answer differs: a position is code only
    // when no comment began before it and no literal is left open.
    for (qsizetype i = 0; i < at && i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"' || (c == u'<' && line.sliced(i).startsWith(u"<dq>"))) {
            inString = !inString;
        } else if (c == u'\'' && !inString) {
            return false;
        }
    }
    // In s = <dq>a<dq> & x, the position of x follows two quote marks, so inString is false and it
    // counts as code.
    return !inString;
}

} // namespace generators
