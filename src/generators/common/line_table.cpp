#include "generators/common/line_table.h"
#include "generators/common/member_names.h"
#include "generators/common/vb_names.h"

#include <QVarLengthArray>

#include <optional>
#include <unordered_map>
#include <vector>

namespace generators
{

RowSets::RowSets(std::initializer_list<std::pair<QString, RowSet>> sets)
{
    for (const auto& [tag, rows] : sets)
        add(tag, rows);
}

RowSets& RowSets::add(const QString& tag, RowSet rows)
{
    entries_.append({tag, std::move(rows), {}});
    return *this;
}

RowSets& RowSets::addFetched(const QString& tag, std::function<RowSet()> fetch)
{
    entries_.append({tag, {}, std::move(fetch)});
    return *this;
}

RowSet when(bool condition)
{
    return condition ? RowSet{Placeholders{}} : RowSet{};
}

RowSet rowsOf(const QString& key, const QStringList& names)
{
    RowSet rows;
    for (const QString& name : names)
        rows.append({{key, name}});
    return rows;
}

namespace
{

// Each row of a table's whole column list gets the column's member name where it is not
// the column's identifier: a column told apart from another (see member_names.h).
RowSet withColumnMembers(RowSet rows, const ColumnMembers& members)
{
    for (qsizetype k = 0; k < rows.size() && k < members.members.size(); ++k) {
        if (members.apartAt.at(k))
            rows[k].append({QStringLiteral("column#"), members.members.at(k)});
    }
    return rows;
}

} // namespace

RowSet fieldRows(const QList<platform::ado::Field>& fields, QString (*typeWord)(int adoType),
                 const QStringList& fixed)
{
    return fieldRows(fields, typeWord, columnMembersOf(fields, fixed));
}

RowSet fieldRows(const QList<platform::ado::Field>& fields, QString (*typeWord)(int adoType),
                 const ColumnMembers& members)
{
    RowSet rows;
    rows.reserve(fields.size());
    for (const platform::ado::Field& field : fields)
        rows.append({{QStringLiteral("column"), field.name}, {QStringLiteral("type"), typeWord(field.type)}});
    return withColumnMembers(std::move(rows), members);
}

RowSet columnNameRows(const QStringList& names, const QStringList& fixed)
{
    return columnNameRows(names, columnMembersOf(fieldsNamed(names), fixed));
}

RowSet columnNameRows(const QStringList& names, const ColumnMembers& members)
{
    return withColumnMembers(rowsOf(QStringLiteral("column"), names), members);
}

RowSet withListComma(RowSet rows)
{
    for (qsizetype k = 0; k < rows.size(); ++k)
        rows[k].append({QStringLiteral("comma"), listComma(k, rows.size())});
    return rows;
}

namespace
{

// One "<...>" of a template line, as expand() meets them: where it opens and closes, the
// name between, and what the name is.
enum class NameForm { identifier, sql, text, oracle, vbIdentifier };

struct Bracket {
    qsizetype open, close;
    QStringView name; // without its form
    NameForm form;
    bool namePlaceholder; // a table or column name (or one of the names made of them)
    bool tableName;       // a table's name, whose identifier the run's tables fix
    QString memberKey;    // where a row gives the name's identifier itself
    QChar builtIn;        // '"' for <dq>, '<' for <lt>, else null
    bool placeholder;     // a name that should have a value
    bool vbToken;         // a table or column name standing as a whole word of VB code
    bool inVbString;      // inside a string literal, were the line VB code
};

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// A name placeholder that makes a word of its own in code: not joined to other text or to
// another placeholder, not a member after a dot (VB reads any word there), not already in
// brackets, and outside strings and comments.
bool standsAsVbWord(QStringView line, qsizetype open, qsizetype close, QStringView name)
{
    if (!isNamePlaceholder(name) || name.contains(u':'))
        return false;
    if (open > 0) {
        const QChar before = line[open - 1];
        if (isWordCharacter(before) || before == u'.' || before == u'[' || before == u'>' || before == u'!')
            return false;
    }
    if (close + 1 < line.size()) {
        const QChar after = line[close + 1];
        if (isWordCharacter(after) || after == u']' || after == u'<')
            return false;
    }
    return isVbCodeAt(line, open);
}

// A template line read once: its leading tags ("!" kept), and the brackets of the rest.
struct ParsedLine {
    QList<QStringView> tags;
    QStringView text;
    QList<Bracket> brackets;
};

ParsedLine parseLine(QStringView line)
{
    ParsedLine parsed;
    while (const std::optional<QStringView> tag = takeLineTag(line))
        parsed.tags.append(*tag);
    parsed.text = line;
    qsizetype open = line.indexOf(QLatin1Char('<'));
    while (open >= 0) {
        const qsizetype close = line.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0)
            break;
        const QStringView bracketed = line.sliced(open + 1, close - open - 1);
        const auto [name, formWord] = splitNameForm(bracketed);
        const NameForm form = formWord == u"sql"    ? NameForm::sql
                              : formWord == u"text" ? NameForm::text
                              : formWord == u"ora"  ? NameForm::oracle
                              : formWord == u"id"   ? NameForm::vbIdentifier
                                                    : NameForm::identifier;
        const QChar builtIn = name == u"dq" ? QLatin1Char('"') : name == u"lt" ? QLatin1Char('<') : QChar();
        const bool placeholder =
            isPlaceholderName(name) && (formWord.isNull() || form != NameForm::identifier);
        parsed.brackets.append(
            {open, close, placeholder ? name : bracketed, form, placeholder && isNamePlaceholder(name),
             placeholder && isTablePlaceholder(name), name.toString() + QLatin1Char('#'), builtIn,
             placeholder, standsAsVbWord(line, open, close, bracketed), isInVbString(line, open)});
        open = line.indexOf(QLatin1Char('<'), open + 1);
    }
    return parsed;
}

// The lines of a table, read the first time it is written: reading them costs more than
// writing them. Tables are written on the program's main thread, most of them constants; a
// text is known again by where it lies and what it says (a copy is kept to compare, and
// the lines are views into it).
const QList<ParsedLine>& parsedLines(const LineTable& table)
{
    struct Parsed {
        QString text;
        QList<ParsedLine> lines;
    };
    static std::unordered_map<const QChar*, Parsed> known;
    auto found = known.find(table.text.data());
    if (found == known.end() || found->second.text != table.text) {
        found = known.insert_or_assign(table.text.data(), Parsed{table.text.toString(), {}}).first;
        for (QStringView line : templateLineViews(found->second.text))
            found->second.lines.append(parseLine(line));
    }
    return found->second.lines;
}

// The placeholders in scope, the innermost row last.
using Scopes = QVarLengthArray<const Placeholders*, 8>;

const QString* valueIn(QStringView name, const Scopes& scopes)
{
    for (qsizetype at = scopes.size() - 1; at >= 0; --at) {
        for (const auto& [key, value] : *scopes[at]) {
            // Most keys differ in length: told apart without a call.
            if (name.size() == key.size() && name == key)
                return &value;
        }
    }
    return nullptr;
}

// One writing of a table: the row sets fetched so far, the line being built and where
// errors go.
class TableWriter
{
public:
    TableWriter(const LineTable& table, const RowSets& rows,
                const std::function<void(const QString&)>& emitLine,
                const std::function<void(const QString&)>& reportError, const NameForms& forms)
        : table_(table), rows_(rows), emitLine_(emitLine), reportError_(reportError),
          fetched_(std::size_t(rows.entries().size())), forms_(forms)
    {
    }

    // Writes the line from its tag `tagAt` on, for `scopes`.
    void writeLine(qsizetype number, const ParsedLine& line, qsizetype tagAt, Scopes& scopes)
    {
        if (tagAt == line.tags.size()) {
            writeText(number, line, scopes);
            return;
        }
        const QStringView tag = line.tags[tagAt];
        const bool negated = tag.startsWith(QLatin1Char('!'));
        const QStringView name = negated ? tag.sliced(1) : tag;
        const RowSet* rows = rowSet(name);
        if (!rows) {
            reportError_(QStringLiteral("%1, line %2: [%3] has no row set")
                             .arg(table_.id.toString(), QString::number(number), name.toString()));
            return;
        }
        if (negated) {
            if (rows->isEmpty())
                writeLine(number, line, tagAt + 1, scopes);
            return;
        }
        // Each row is looked up ahead of the values around it, without a copy of either.
        for (const Placeholders& row : *rows) {
            scopes.append(&row);
            writeLine(number, line, tagAt + 1, scopes);
            scopes.removeLast();
        }
    }

private:
    // Replaces every bracket that has a value, as expand() does, into the line being built.
    void writeText(qsizetype number, const ParsedLine& line, const Scopes& scopes)
    {
        out_.resize(0);
        qsizetype done = 0;
        for (const Bracket& bracket : line.brackets) {
            if (bracket.open < done)
                continue;
            const QString* value = valueIn(bracket.name, scopes);
            if (!value && bracket.builtIn.isNull()) {
                if (bracket.placeholder) {
                    reportError_(
                        QStringLiteral("%1, line %2: <%3> has no value")
                            .arg(table_.id.toString(), QString::number(number), bracket.name.toString()));
                    return;
                }
                continue;
            }
            out_.append(line.text.sliced(done, bracket.open - done));
            if (value)
                out_.append(formOf(bracket, *value, scopes));
            else
                out_.append(bracket.builtIn);
            done = bracket.close + 1;
        }
        out_.append(line.text.sliced(done));
        emitLine_(out_);
    }

    // The value as the bracket's form asks for it.
    QString formOf(const Bracket& bracket, const QString& value, const Scopes& scopes) const
    {
        switch (bracket.form) {
        case NameForm::text:
            return value;
        case NameForm::sql: {
            const QString name = !forms_.sql    ? value
                                 : forms_.names ? forms_.names->sql(*forms_.sql, value)
                                                : forms_.sql->name(value);
            const bool vb =
                forms_.identifiers == IdentifierRule::vbNet || forms_.identifiers == IdentifierRule::vb6;
            return vb && bracket.inVbString ? inVbString(name) : name;
        }
        case NameForm::vbIdentifier: {
            const QString* apart = tableApart(bracket, value);
            return vbOf(apart ? *apart : value);
        }
        case NameForm::oracle: {
            if (forms_.identifiers == IdentifierRule::asWritten)
                return value;
            const QString* apart = tableApart(bracket, value);
            return letterFirstOf(apart ? *apart : value);
        }
        case NameForm::identifier:
            break;
        }
        if (!bracket.namePlaceholder || forms_.identifiers == IdentifierRule::asWritten)
            return value;
        const QString* member = valueIn(bracket.memberKey, scopes);
        if (!member)
            member = tableApart(bracket, value);
        if (!member && forms_.columns && bracket.name == u"column") {
            const auto found = forms_.columns->constFind(value);
            if (found != forms_.columns->cend())
                member = &*found;
        }
        if (forms_.identifiers == IdentifierRule::vb6 || forms_.identifiers == IdentifierRule::oracle)
            return letterFirstOf(member ? *member : value);
        const bool vbWord = forms_.identifiers == IdentifierRule::vbNet && bracket.vbToken;
        if (member)
            return vbWord && isVbKeyword(*member) ? QLatin1Char('[') + *member + QLatin1Char(']') : *member;
        NameIdentifiers derived;
        const NameIdentifiers& identifiers =
            forms_.names ? forms_.names->identifiers(value) : (derived = identifiersOf(value));
        return vbWord && identifiers.vbKeyword ? QLatin1Char('[') + identifiers.vb + QLatin1Char(']')
                                               : identifiers.vb;
    }

    // The identifier of a table told apart from another of the run (see table_names.h);
    // none for any other value.
    const QString* tableApart(const Bracket& bracket, const QString& value) const
    {
        if (!bracket.tableName || !forms_.tables)
            return nullptr;
        return forms_.tables->apart(value);
    }

    // A name's forms, looked up in the run's names where the lines have them.
    QString vbOf(const QString& name) const
    {
        return forms_.names ? forms_.names->identifiers(name).vb : vbIdentifier(name);
    }
    QString letterFirstOf(const QString& name) const
    {
        return forms_.names ? forms_.names->identifiers(name).letterFirst : letterFirstIdentifier(name);
    }

    const RowSet* rowSet(QStringView tag)
    {
        const QList<RowSets::Entry>& entries = rows_.entries();
        for (qsizetype at = 0; at < entries.size(); ++at) {
            const RowSets::Entry& entry = entries[at];
            if (entry.tag.size() != tag.size() || entry.tag != tag)
                continue;
            if (!entry.fetch)
                return &entry.rows;
            std::optional<RowSet>& fetched = fetched_[std::size_t(at)];
            if (!fetched)
                fetched = entry.fetch();
            return &*fetched;
        }
        return nullptr;
    }

    const LineTable& table_;
    const RowSets& rows_;
    const std::function<void(const QString&)>& emitLine_;
    const std::function<void(const QString&)>& reportError_;
    std::vector<std::optional<RowSet>> fetched_; // by entry
    QString out_;                                // its room kept from line to line
    NameForms forms_;
};

NameForms formsOf(NameSyntax syntax)
{
    return {syntax == NameSyntax::vbNet ? IdentifierRule::vbNet : IdentifierRule::asWritten, nullptr, nullptr,
            nullptr, nullptr};
}

} // namespace

void expandLineTable(const LineTable& table, const Placeholders& values, const RowSets& rows,
                     const std::function<void(const QString& line)>& emitLine,
                     const std::function<void(const QString& error)>& reportError, NameSyntax syntax)
{
    expandLineTable(table, values, rows, emitLine, reportError, formsOf(syntax));
}

void expandLineTable(const LineTable& table, const Placeholders& values, const RowSets& rows,
                     const std::function<void(const QString& line)>& emitLine,
                     const std::function<void(const QString& error)>& reportError, const NameForms& forms)
{
    TableWriter writer(table, rows, emitLine, reportError, forms);
    const QList<ParsedLine>& lines = parsedLines(table);
    Scopes scopes{&values};
    for (qsizetype i = 0; i < lines.size(); ++i)
        writer.writeLine(i + 1, lines.at(i), 0, scopes);
}

QStringList expandLineTable(const LineTable& table, const Placeholders& values, const RowSets& rows,
                            QStringList& errors, NameSyntax syntax)
{
    return expandLineTable(table, values, rows, errors, formsOf(syntax));
}

QStringList expandLineTable(const LineTable& table, const Placeholders& values, const RowSets& rows,
                            QStringList& errors, const NameForms& forms)
{
    QStringList lines;
    expandLineTable(
        table, values, rows, [&](const QString& line) { lines.append(line); },
        [&](const QString& text) { errors.append(text); }, forms);
    return lines;
}

NameForms nameFormsOf(ModuleFile& file)
{
    return {file.identifierRule(), &file.sqlNames(), &file.tableIdentifiers(), &file.columnMembers(),
            &file.names()};
}

void writeLineTable(ModuleFile& file, const LineTable& table, const Placeholders& values, const RowSets& rows)
{
    expandLineTable(
        table, values, rows, [&](const QString& line) { file.emit_line(line); },
        [&](const QString& text) { file.problem(text); }, nameFormsOf(file));
}

LineNames namesOf(QStringView line)
{
    LineNames names;
    while (const std::optional<QStringView> tag = takeLineTag(line))
        names.tags.append(*tag);
    names.placeholders = placeholdersOf(line);
    return names;
}

} // namespace generators
