// Build-time generator: reads the vendored grammar data (mdn-data, css-tree's patch and
// units, the Chromium versions taken from the browser compatibility data) and writes the
// C++ tables behind CssData.h. Merge order: mdn-data first, then css-tree's patch, which
// replaces a syntax, extends it when it starts with '|', or removes it when it has none.
//
//   css-data-generator THIRD_PARTY_DIR OUTPUT.cpp
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>

#include <cstdio>
#include <map>

namespace {

QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "css-data-generator: cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject()) {
        std::fprintf(stderr, "css-data-generator: %s: %s\n", qPrintable(path),
                     qPrintable(error.errorString()));
        std::exit(1);
    }
    return doc.object();
}

// A C++ string literal; bytes outside printable ASCII become three-digit octal escapes so
// that no following character can extend them.
QByteArray literal(const QString& text)
{
    QByteArray out = "\"";
    for (const unsigned char c : text.toUtf8()) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7f && c != '?') { // '?' would start a trigraph in old modes
            out += char(c);
        } else {
            out += QByteArray("\\") + QByteArray::number(c, 8).rightJustified(3, '0');
        }
    }
    return out + "\"sv";
}

QByteArray status(const QJsonValue& value)
{
    const QString s = value.toString();
    if (s == u"experimental")
        return "Status::Experimental";
    if (s == u"nonstandard")
        return "Status::Nonstandard";
    if (s == u"obsolete")
        return "Status::Obsolete";
    return "Status::Standard";
}

// Applies a css-tree patch entry to a syntax: null result means "removed".
std::optional<QString> patched(const std::optional<QString>& base, const QJsonValue& patch)
{
    const QString syntax =
        patch.isString() ? patch.toString() : patch.toObject().value(u"syntax").toString();
    if (syntax.isEmpty())
        return base ? std::nullopt : base;
    static const QRegularExpression extend(QStringLiteral("^\\s*\\|\\s*"));
    if (extend.match(syntax).hasMatch())
        return base ? *base + u' ' + syntax.trimmed() : QString(syntax).remove(extend);
    return syntax;
}

struct Versions
{
    QJsonObject groups[4]; // properties, at-rules, types, selectors
    QString source;

    static std::uint16_t parse(const QJsonValue& v)
    {
        if (v.isUndefined())
            return 0;
        if (v.toString() == u"no")
            return 0xFFFF;
        // "≤37" (an upper bound the data could not narrow) counts as 37.
        QString text = v.toString();
        while (!text.isEmpty() && !text.front().isDigit())
            text.remove(0, 1);
        return std::uint16_t(text.section(u'.', 0, 0).toUInt());
    }
    std::uint16_t property(const QString& name) const { return parse(groups[0].value(name)); }
    std::uint16_t atRule(const QString& name) const { return parse(groups[1].value(name)); }
    std::uint16_t selector(const QString& name) const { return parse(groups[3].value(name)); }
    // A unit is a sub-feature of its type ("length.rem"); the newer viewport and container
    // units are recorded as groups.
    std::uint16_t unit(const QString& group, const QString& unit) const
    {
        QString key;
        if (group == u"length" && unit.size() > 2) {
            static const std::pair<const char*, const char*> groups[] = {
                {"dv", "viewport_percentage_units_dynamic"},
                {"sv", "viewport_percentage_units_small"},
                {"lv", "viewport_percentage_units_large"},
                {"cq", "container_query_length_units"}};
            for (const auto& [prefix, name] : groups)
                if (unit.startsWith(QLatin1String(prefix)))
                    key = QStringLiteral("length.") + QLatin1String(name);
        }
        if (key.isEmpty()) {
            for (auto it = groups[2].begin(); it != groups[2].end(); ++it)
                if (it.key().compare(group + QLatin1Char('.') + unit, Qt::CaseInsensitive) == 0)
                    key = it.key();
        }
        return key.isEmpty() ? 0 : parse(groups[2].value(key));
    }
    // A value type by its own name, a function by the last part of any path that names it
    // ("color.oklch", "image.gradient.linear-gradient"): the earliest wins.
    std::uint16_t type(const QString& name) const
    {
        const bool function = name.endsWith(u"()");
        const QString bare = function ? name.chopped(2) : name;
        if (!function)
            return parse(groups[2].value(bare));
        std::uint16_t best = 0;
        for (auto it = groups[2].begin(); it != groups[2].end(); ++it) {
            if (it.key() == bare || it.key().endsWith(QLatin1Char('.') + bare)) {
                const std::uint16_t v = parse(it.value());
                if (v != 0 && (best == 0 || v < best))
                    best = v;
            }
        }
        return best;
    }
};

QString lower(const QString& s)
{
    return s.toLower();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: css-data-generator THIRD_PARTY_DIR OUTPUT.cpp\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const auto mdn = [&](const char* name) {
        return readJson(dir.filePath(QStringLiteral("mdn-data/css/") + QLatin1String(name)));
    };
    const QJsonObject mdnProperties = mdn("properties.json");
    const QJsonObject mdnSyntaxes = mdn("syntaxes.json");
    const QJsonObject mdnFunctions = mdn("functions.json");
    const QJsonObject mdnTypes = mdn("types.json");
    const QJsonObject mdnAtRules = mdn("at-rules.json");
    const QJsonObject mdnSelectors = mdn("selectors.json");
    const QJsonObject patch = readJson(dir.filePath(QStringLiteral("css-tree/patch.json")));
    const QJsonObject unitGroups = readJson(dir.filePath(QStringLiteral("css-tree/units.json")));
    const QJsonObject compat =
        readJson(dir.filePath(QStringLiteral("browser-compat-data/chromium-versions.json")));
    Versions versions;
    versions.groups[0] = compat.value(u"properties").toObject();
    versions.groups[1] = compat.value(u"at-rules").toObject();
    versions.groups[2] = compat.value(u"types").toObject();
    versions.groups[3] = compat.value(u"selectors").toObject();

    QByteArray out;
    out += "// Generated by css-data-generator from the vendored grammar data: do not edit.\n"
           "#include \"stylesheet-editor/css/data/CssData.h\"\n"
           "#include \"stylesheet-editor/css/data/TablesInternal.h\"\n\n"
           "namespace ostinel::css::data {\nusing namespace std::string_view_literals;\nnamespace "
           "{\n\n";

    // Properties.
    {
        std::map<QString, std::pair<QString, QJsonObject>> merged; // name → (syntax, metadata)
        for (auto it = mdnProperties.begin(); it != mdnProperties.end(); ++it)
            merged[lower(it.key())] = {it.value().toObject().value(u"syntax").toString(),
                                       it.value().toObject()};
        const QJsonObject patchProperties = patch.value(u"properties").toObject();
        for (auto it = patchProperties.begin(); it != patchProperties.end(); ++it) {
            const auto found = merged.find(lower(it.key()));
            const auto base =
                found == merged.end() ? std::nullopt : std::optional(found->second.first);
            const auto result = patched(base, it.value());
            if (!result) {
                if (found != merged.end())
                    merged.erase(found);
            } else if (found != merged.end()) {
                found->second.first = *result;
            } else {
                QJsonObject meta;
                meta[u"status"] = QStringLiteral("nonstandard");
                merged[lower(it.key())] = {*result, meta};
            }
        }
        out += "constexpr Property kProperties[] = {\n";
        for (const auto& [name, entry] : merged) {
            const QJsonObject& m = entry.second;
            const QJsonValue initial = m.value(u"initial");
            QStringList longhands;
            for (const QJsonValue& v : initial.toArray())
                longhands << v.toString();
            out += "    {" + literal(name) + ", " + literal(entry.first) + ", " +
                   literal(initial.isString() ? initial.toString() : QString()) + ", " +
                   literal(longhands.join(u' ')) + ", " + literal(m.value(u"mdn_url").toString()) +
                   ", " + status(m.value(u"status")) + ", " +
                   (m.value(u"inherited").toBool() ? "true" : "false") + ", " +
                   QByteArray::number(versions.property(name)) + "},\n";
        }
        out += "};\n\n";
    }

    // Named syntaxes: mdn-data's syntaxes, functions.json for functions it lacks, the patch.
    {
        std::map<QString, QString> merged;
        for (auto it = mdnSyntaxes.begin(); it != mdnSyntaxes.end(); ++it)
            merged[it.key()] = it.value().toObject().value(u"syntax").toString();
        for (auto it = mdnFunctions.begin(); it != mdnFunctions.end(); ++it)
            if (!merged.count(it.key()))
                merged[it.key()] = it.value().toObject().value(u"syntax").toString();
        const QJsonObject patchTypes = patch.value(u"types").toObject();
        for (auto it = patchTypes.begin(); it != patchTypes.end(); ++it) {
            const auto found = merged.find(it.key());
            const auto result = patched(
                found == merged.end() ? std::nullopt : std::optional(found->second), it.value());
            if (!result)
                merged.erase(it.key());
            else
                merged[it.key()] = *result;
        }
        out += "constexpr NamedSyntax kSyntaxes[] = {\n";
        std::map<QString, std::pair<QString, QString>> sorted; // lower name → (name, syntax)
        for (const auto& [name, syntax] : merged)
            sorted[lower(name)] = {name, syntax};
        for (const auto& [key, entry] : sorted) {
            const QString& name = entry.first;
            QJsonObject meta = mdnFunctions.value(name).toObject();
            if (meta.isEmpty())
                meta = mdnTypes.value(name).toObject();
            out += "    {" + literal(key) + ", " + literal(entry.second) + ", " +
                   literal(meta.value(u"mdn_url").toString()) + ", " +
                   status(meta.value(u"status")) + ", " + QByteArray::number(versions.type(name)) +
                   "},\n";
        }
        out += "};\n\n";
    }

    // At-rules with their descriptors (patch keys are written without '@').
    {
        struct Rule
        {
            QString prelude;
            QJsonObject meta;
            std::map<QString, std::pair<QString, QJsonObject>> descriptors;
        };
        std::map<QString, Rule> rules;
        static const QRegularExpression block(QStringLiteral("\\{(.|\\s)+\\}"));
        static const QRegularExpression head(QStringLiteral("^@\\S+\\s+([^;\\{]*)"));
        for (auto it = mdnAtRules.begin(); it != mdnAtRules.end(); ++it) {
            const QJsonObject m = it.value().toObject();
            Rule rule;
            rule.meta = m;
            const auto match = head.match(m.value(u"syntax").toString().trimmed().remove(block));
            rule.prelude = match.hasMatch() ? match.captured(1).trimmed() : QString();
            const QJsonObject d = m.value(u"descriptors").toObject();
            for (auto di = d.begin(); di != d.end(); ++di)
                rule.descriptors[lower(di.key())] = {
                    di.value().toObject().value(u"syntax").toString(), di.value().toObject()};
            rules[lower(it.key().mid(1))] = rule;
        }
        const QJsonObject patchRules = patch.value(u"atrules").toObject();
        for (auto it = patchRules.begin(); it != patchRules.end(); ++it) {
            if (it.value().isNull()) {
                rules.erase(lower(it.key()));
                continue;
            }
            const QJsonObject p = it.value().toObject();
            Rule& rule = rules[lower(it.key())];
            if (p.contains(u"prelude"))
                rule.prelude = p.value(u"prelude").toString();
            const QJsonObject d = p.value(u"descriptors").toObject();
            for (auto di = d.begin(); di != d.end(); ++di) {
                const auto found = rule.descriptors.find(lower(di.key()));
                const auto base = found == rule.descriptors.end()
                                      ? std::nullopt
                                      : std::optional(found->second.first);
                const auto result = patched(base, di.value());
                if (!result)
                    rule.descriptors.erase(lower(di.key()));
                else
                    rule.descriptors[lower(di.key())].first = *result;
            }
        }
        QByteArray table = "constexpr AtRule kAtRules[] = {\n";
        for (const auto& [name, rule] : rules) {
            QByteArray descriptors = "std::span<const Descriptor>()";
            if (!rule.descriptors.empty()) {
                QByteArray id = "kDescriptors_" + name.toLatin1().replace('-', '_');
                out += "constexpr Descriptor " + id + "[] = {\n";
                for (const auto& [dn, d] : rule.descriptors) {
                    const QJsonValue initial = d.second.value(u"initial");
                    out += "    {" + literal(dn) + ", " + literal(d.first) + ", " +
                           literal(initial.isString() ? initial.toString() : QString()) + ", " +
                           status(d.second.value(u"status")) + ", " +
                           QByteArray::number(versions.atRule(name + QLatin1Char('.') + dn)) +
                           "},\n";
                }
                out += "};\n";
                descriptors = id;
            }
            table += "    {" + literal(name) + ", " + literal(rule.prelude) + ", " +
                     literal(rule.meta.value(u"mdn_url").toString()) + ", " +
                     status(rule.meta.value(u"status")) + ", " +
                     QByteArray::number(versions.atRule(name)) + ", " + descriptors + "},\n";
        }
        out += table + "};\n\n";
    }

    // Pseudo-classes and pseudo-elements.
    {
        std::map<std::tuple<int, QString, bool>, QJsonObject> pseudos;
        for (auto it = mdnSelectors.begin(); it != mdnSelectors.end(); ++it) {
            QString name = it.key();
            if (!name.startsWith(u':'))
                continue; // combinators and selector kinds
            const int kind = name.startsWith(u"::") ? 1 : 0;
            name = name.mid(kind + 1);
            const bool functional = name.endsWith(u"()");
            if (functional)
                name.chop(2);
            pseudos[{kind, lower(name), functional}] = it.value().toObject();
        }
        out += "constexpr Pseudo kPseudos[] = {\n";
        for (const auto& [key, m] : pseudos) {
            const auto& [kind, name, functional] = key;
            std::uint16_t chromium = 0;
            if (functional)
                chromium = versions.selector(name + QStringLiteral("function"));
            if (chromium == 0)
                chromium = versions.selector(name);
            out += "    {" + literal(name) + ", " + literal(m.value(u"syntax").toString()) + ", " +
                   literal(m.value(u"mdn_url").toString()) + ", " +
                   (kind ? "PseudoKind::Element" : "PseudoKind::Class") + ", " +
                   (functional ? "true" : "false") + ", " + status(m.value(u"status")) + ", " +
                   QByteArray::number(chromium) + "},\n";
        }
        out += "};\n\n";
    }

    // Units, by kind.
    {
        static const std::pair<const char*, const char*> kinds[] = {
            {"length", "Length"},       {"angle", "Angle"},           {"time", "Time"},
            {"frequency", "Frequency"}, {"resolution", "Resolution"}, {"flex", "Flex"},
            {"decibel", "Decibel"},     {"semitones", "Semitones"}};
        std::map<QString, std::pair<QByteArray, std::uint16_t>> units;
        for (const auto& [group, kind] : kinds)
            for (const QJsonValue& u : unitGroups.value(QLatin1String(group)).toArray())
                units[lower(u.toString())] = {
                    kind, versions.unit(QLatin1String(group), lower(u.toString()))};
        out += "constexpr Unit kUnits[] = {\n";
        for (const auto& [name, unit] : units)
            out += "    {" + literal(name) + ", UnitKind::" + unit.first + ", " +
                   QByteArray::number(unit.second) + "},\n";
        out += "};\n\n";
    }

    // Keyword values' Chromium versions ("display.flow-root" in the compatibility data).
    {
        std::map<QString, std::uint16_t> values;
        for (auto it = versions.groups[0].begin(); it != versions.groups[0].end(); ++it) {
            const qsizetype dot = it.key().indexOf(u'.');
            if (dot > 0)
                values[lower(it.key().left(dot)) + u' ' + lower(it.key().mid(dot + 1))] =
                    Versions::parse(it.value());
        }
        out += "constexpr detail::ValueVersion kValueVersions[] = {\n";
        for (const auto& [key, v] : values)
            out += "    {" + literal(key) + ", " + QByteArray::number(v) + "},\n";
        out += "};\n\n";
    }

    const QString about = QStringLiteral("mdn-data %1, css-tree %2 (patch and units), %3")
                              .arg(readJson(dir.filePath(QStringLiteral("mdn-data/package.json")))
                                       .value(u"version")
                                       .toString(),
                                   readJson(dir.filePath(QStringLiteral("css-tree/package.json")))
                                       .value(u"version")
                                       .toString(),
                                   compat.value(u"source").toString());
    out += "} // namespace\n\n"
           "std::span<const Property> properties() { return kProperties; }\n"
           "std::span<const NamedSyntax> namedSyntaxes() { return kSyntaxes; }\n"
           "std::span<const AtRule> atRules() { return kAtRules; }\n"
           "std::span<const Pseudo> pseudos() { return kPseudos; }\n"
           "std::span<const Unit> units() { return kUnits; }\n"
           "std::string_view dataVersions() { return " +
           literal(about) +
           "; }\n"
           "std::span<const detail::ValueVersion> detail::valueVersions() { return kValueVersions; "
           "}\n\n"
           "} // namespace ostinel::css::data\n";

    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        std::fprintf(stderr, "css-data-generator: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
