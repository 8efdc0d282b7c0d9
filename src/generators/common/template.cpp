/*
 * Expands placeholders in template lines and lists the placeholders that a line names.
 * forEachBracketed finds each "<...>" span. expandWith serves both expand overloads: it looks a
 * name up either in one list or in scopes searched in order, and copies the text that lies between
 * replacements. placeholdersOf only collects names. templateLineViews cuts a raw-string block into
 * lines, templateLines and expandBlock build on it, and takeLineTag peels a leading "[name]" tag
 * off a line.
 */
#include "generators/common/template.h"

namespace generators
{

namespace
{

bool isBuiltIn(QStringView name)
{
    // These are the only built-in names. When no value of that name is given, expandWith writes a
    // double quote for dq and "<" for lt, so a value in the list still wins.
    return name == u"dq" || name == u"lt";
}

const QString* valueOf(QStringView name, const Placeholders& values)
{
    // This is a linear search: the first pair whose key equals the name wins, so a later duplicate
    // key is never reached.
    for (const auto& [key, value] : values) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

const QString* valueOf(QStringView name, const PlaceholderScopes& scopes)
{
    // Scopes are searched front to back, so a name in an earlier list hides the same name in a
    // later one.
    for (const Placeholders* values : scopes) {
        if (const QString* value = valueOf(name, *values))
            return value;
    }
    return nullptr;
}

// Calls `visit` for every "<name>" of the line with the name and the index of its ">".
template <typename Visit> void forEachBracketed(QStringView line, Visit visit)
{
    qsizetype i = line.indexOf(QLatin1Char('<'));
    while (i >= 0) {
        const qsizetype close = line.indexOf(QLatin1Char('>'), i + 1);
        if (close < 0)
            return;
        visit(i, line.sliced(i + 1, close - i - 1), close);
        // The next search starts just after this '<', not after its '>'. A '<' inside a span is
        // therefore visited again as its own start: "<a<b>" gives "a<b" and then "b".
        i = line.indexOf(QLatin1Char('<'), i + 1);
    }
}

template <typename Values>
QString expandWith(QStringView line, const Values& values, QList<QStringView>* unknown)
{
    QString out;
    out.reserve(line.size() + 32);
    qsizetype done = 0;
    forEachBracketed(line, [&](qsizetype open, QStringView name, qsizetype close) {
        // A span that starts inside text already replaced is skipped, so a '<' within a replaced
        // "<...>" cannot start a second replacement.
        if (open < done)
            return;
        const QString* value = valueOf(name, values);
        // An unmatched span stays in the output as it stands, because done is not moved. Only a
        // name that isPlaceholderName accepts is reported, so markup such as "<Table>" is not.
        if (!value && !isBuiltIn(name)) {
            if (unknown && isPlaceholderName(name))
                unknown->append(name);
            return;
        }
        out.append(line.sliced(done, open - done));
        if (value)
            out.append(*value);
        else
            out.append(name == u"dq" ? QLatin1Char('"') : QLatin1Char('<'));
        done = close + 1;
    });
    out.append(line.sliced(done));
    return out;
}

} // namespace

QString expand(QStringView line, const Placeholders& values, QList<QStringView>* unknown)
{
    return expandWith(line, values, unknown);
}

QString expand(QStringView line, const PlaceholderScopes& scopes, QList<QStringView>* unknown)
{
    return expandWith(line, scopes, unknown);
}

bool isPlaceholderName(QStringView name)
{
    if (name.isEmpty() || name.front() < u'a' || name.front() > u'z')
        return false;
    for (const QChar c : name) {
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_'))
            return false;
    }
    return true;
}

std::pair<QStringView, QStringView> splitNameForm(QStringView bracketed)
{
    const qsizetype colon = bracketed.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {bracketed, QStringView()};
    const QStringView form = bracketed.sliced(colon + 1);
    // Markup such as <asp:TextBox> is no name in a form.
    if (form != u"sql" && form != u"text" && form != u"ora" && form != u"id")
        return {bracketed, QStringView()};
    return {bracketed.first(colon), form};
}

QList<QStringView> placeholdersOf(QStringView line)
{
    QList<QStringView> names;
    forEachBracketed(line, [&](qsizetype, QStringView bracketed, qsizetype) {
        const QStringView name = splitNameForm(bracketed).first;
        if (isPlaceholderName(name) && !isBuiltIn(name))
            names.append(name);
    });
    return names;
}

QList<QStringView> templateLineViews(QStringView block)
{
    // Only one leading and one trailing newline are dropped, so "\nA\n\nB\n" gives the lines "A",
    // "" and "B".
    if (block.startsWith(QLatin1Char('\n')))
        block = block.sliced(1);
    if (block.endsWith(QLatin1Char('\n')))
        block.chop(1);
    return block.split(QLatin1Char('\n'));
}

QStringList templateLines(QStringView block)
{
    QStringList lines;
    for (QStringView line : templateLineViews(block))
        lines.append(line.toString());
    return lines;
}

QStringList expandBlock(QStringView block, const Placeholders& values)
{
    QStringList lines = templateLines(block);
    for (QString& line : lines)
        line = expand(line, values);
    return lines;
}

std::optional<QStringView> takeLineTag(QStringView& line)
{
    if (!line.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = line.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    const QStringView name = line.sliced(1, close - 1);
    line = line.sliced(close + 1);
    return name;
}

} // namespace generators
