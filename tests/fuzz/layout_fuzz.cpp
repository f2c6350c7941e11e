// The print layouts' JSON, on the stored layouts as its bases: a layout is refused with a reason
// or laid out over a few records into a bounded number of pages.
//
// An input is a count of records (its first byte, up to 7), then either a layout's JSON or, so
// that nearly every input is sound JSON with hostile values, a stored layout (by one byte) and
// changes to its values: each a value's place (two bytes) among the layout's values in order,
// what it becomes (one byte) and what that takes (see changed()).

#include "fuzz/runner/fuzz_target.h"
#include "print/engine/layout_json.h"
#include "print/engine/paginator.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace lekha;
using fuzz::fuzzFailed;

QStringList g_stored;  // the stored layouts' names

// A value made from the input: a number from the edges of what a layout's figures take, a text,
// another kind of value, or nothing (the key goes).
std::optional<QJsonValue> changed(fuzz::InputReader& in)
{
    static const double kNumbers[] = {0,          -1,           1,           0.5,   -0.5,   1e9,
                                      2147483647, -2147483648., 4294967296., 1e308, -1e308, 1e-308,
                                      14400,      -14400};
    switch (in.byte() % 8) {
        case 0:
            return kNumbers[in.byte() % std::size(kNumbers)];
        case 1:
            return double(int32_t(in.number(4)));
        case 2:
            return QString::fromUtf8(in.text(256));
        case 3:
            return g_stored.value(in.byte() % g_stored.size());
        case 4:
            return QJsonValue(bool(in.byte() & 1));
        case 5:
            return QJsonValue(QJsonValue::Null);
        case 6:
            return in.byte() & 1 ? QJsonValue(QJsonObject()) : QJsonValue(QJsonArray());
        default:
            return std::nullopt;
    }
}

// The value at `place` among every value under `value` (objects and arrays counted before what
// they hold) changed to what the input says; `place` counts down to it.
QJsonValue withChange(const QJsonValue& value, int& place, fuzz::InputReader& in, bool* removed)
{
    if (place-- == 0) {
        const std::optional<QJsonValue> v = changed(in);
        *removed = !v;
        return v.value_or(QJsonValue());
    }
    if (value.isObject()) {
        QJsonObject o = value.toObject();
        for (const QString& key : o.keys()) {
            bool gone = false;
            const QJsonValue v = withChange(o.value(key), place, in, &gone);
            if (gone)
                o.remove(key);
            else
                o[key] = v;
            if (place < 0)
                break;
        }
        return o;
    }
    if (value.isArray()) {
        QJsonArray a = value.toArray();
        for (qsizetype i = 0; i < a.size() && place >= 0; ++i) {
            bool gone = false;
            const QJsonValue v = withChange(a[i], place, in, &gone);
            if (gone)
                a.removeAt(i--);
            else
                a[i] = v;
        }
        return a;
    }
    return value;
}

int valueCount(const QJsonValue& value)
{
    int n = 1;
    if (value.isObject())
        for (const QJsonValue v : value.toObject())
            n += valueCount(v);
    if (value.isArray())
        for (const QJsonValue v : value.toArray())
            n += valueCount(v);
    return n;
}

QByteArray changedLayout(fuzz::InputReader& in)
{
    const QString name = g_stored.value(in.byte() % g_stored.size());
    QJsonValue layout = QJsonDocument::fromJson(print::storedLayoutJson(name)).object();
    while (!in.empty()) {
        int place = int(in.number(2)) % valueCount(layout);
        bool removed = false;
        layout = withChange(layout, place, in, &removed);
    }
    return QJsonDocument(layout.toObject()).toJson(QJsonDocument::Compact);
}

// Every field the layout binds, each record holding a figure, a long text and nothing in turn.
print::RecordSet recordsFor(const print::Layout& layout, int rows)
{
    QStringList fields;
    for (const print::Section& section : layout.sections)
        for (const print::Control& c : section.controls)
            if (!c.field.isEmpty() && !fields.contains(c.field, Qt::CaseInsensitive))
                fields << c.field;
    if (!layout.groupField.isEmpty() && !fields.contains(layout.groupField, Qt::CaseInsensitive))
        fields << layout.groupField;
    print::RecordSet records(fields);
    for (int r = 0; r < rows; ++r) {
        const int row = records.addRow();
        for (int f = 0; f < fields.size(); ++f) {
            switch ((r + f) % 3) {
                case 0:
                    records.set(row, fields[f], -1234567.891 * (r + 1));
                    break;
                case 1:
                    records.set(row, fields[f],
                                QStringLiteral("A LONG TEXT THAT WRAPS ").repeated(r + 1));
                    break;
                default:
                    break;
            }
        }
        if (r == 3)
            records.breakPageBefore(row);
    }
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    for (const QString& file : QDir(QStringLiteral(":/layouts")).entryList(QDir::Files, QDir::Name))
        g_stored << file.chopped(5);
    if (g_stored.isEmpty())
        fuzzFailed(QStringLiteral("no stored layouts"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputReader in(data, size);
    const int rows = in.byte() % 8;
    const QByteArray json = size > 1 && data[1] == '{' ? in.rest() : changedLayout(in);
    // To see what a kept input makes: FUZZ_SHOW=1 layout_fuzz FILE
    if (qEnvironmentVariableIsSet("FUZZ_SHOW"))
        qInfo("%s", json.constData());
    const print::LoadedLayout loaded = print::parseLayout(json, print::storedLayoutJson);
    if (!loaded.ok())
        return 0;
    const print::PageDocument pages =
        print::paginate(loaded.layout, recordsFor(loaded.layout, rows));
    // A section may carry on over pages, but a few records never fill thousands.
    if (pages.pages.size() > 2000)
        fuzzFailed(
            QStringLiteral("%1 records laid out in %2 pages").arg(rows).arg(pages.pages.size()));
    return 0;
}
