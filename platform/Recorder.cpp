// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Recorder.h"

#include "platform/Version.h"

#include <QFile>

#include <cmath>

namespace quorvane {

namespace {

// Walks the text one UTF-16 unit at a time, replacing quotes, backslashes and control characters
// and copying the stretches between them unchanged. The quotes around the result are part of it,
// so empty text gives a pair of quotes.
QByteArray jsonString(const QString& text) {
    QByteArray out;
    out.reserve(text.size() + 2);
    out += '"';
    // Characters that need no escape go out in runs, so that a character beyond the Basic
    // Multilingual Plane (a surrogate pair) is encoded whole.
    qsizetype run = 0;
    // Copies the units from `run` up to but not including `end`; two escapes in a row make this an
    // empty copy. The caller must then move `run` past the escaped unit, or it would go out a
    // second time, unescaped.
    auto flush = [&](qsizetype end) { out += QStringView(text).sliced(run, end - run).toUtf8(); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        QByteArray escape;
        switch (u) {
        case '"':
            escape = "\\\"";
            break;
        case '\\':
            escape = "\\\\";
            break;
        case '\n':
            escape = "\\n";
            break;
        case '\r':
            escape = "\\r";
            break;
        case '\t':
            escape = "\\t";
            break;
        default:
            if (u < 0x20)
                escape = QByteArray("\\u") + QByteArray::number(u, 16).rightJustified(4, '0');
        }
        if (escape.isEmpty())
            continue;
        flush(i);
        out += escape;
        run = i + 1;
    }
    // What follows the last escape is still waiting here; for text without escapes that is the
    // whole of it.
    flush(text.size());
    out += '"';
    return out;
}

} // namespace

// One JSON object, keys in the order they are added ("t" and "ev" first).
class Recorder::Line {
public:
    // Leaves the object open: raw() appends to it and finish() supplies the closing brace.
    Line(Millis t, const char* ev) {
        text_ = "{\"t\":" + QByteArray::number(t) + ",\"ev\":" + jsonString(ev);
    }
    Line& add(const char* key, const QString& v) { return raw(key, jsonString(v)); }
    // Without this overload a string literal would pick the bool one, since pointer to bool is a
    // built-in conversion and QString a user-defined one, and the line would read true.
    Line& add(const char* key, const char* v) { return raw(key, jsonString(QString::fromUtf8(v))); }
    Line& add(const char* key, bool v) { return raw(key, v ? "true" : "false"); }
    Line& add(const char* key, qint64 v) { return raw(key, QByteArray::number(v)); }
    Line& add(const char* key, int v) { return raw(key, QByteArray::number(v)); }
    Line& add(const char* key, quint64 v) { return raw(key, QByteArray::number(v)); }
    Line& add(const char* key, double v) {
        // Whole numbers go out as integers, so 1.0 reads 1 and 1e12 does not turn into 1e+12; the
        // bound keeps the cast within qint64. A fraction such as 2.5 takes the branch below, with
        // up to 12 significant digits.
        if (v == std::floor(v) && std::abs(v) < 1e15)
            return raw(key, QByteArray::number(static_cast<qint64>(v)));
        return raw(key, QByteArray::number(v, 'g', 12));
    }
    // Picks the overload for the type held, so a bool true is written bare and the text "true" in
    // quotes.
    Line& add(const char* key, const Value& v) {
        std::visit([&](const auto& x) { add(key, x); }, v);
        return *this;
    }
    QByteArray finish() const { return text_ + "}\n"; }

private:
    // `v` must already be valid JSON, as only the key is escaped here. The comma needs no check,
    // because the constructor has always written two members before.
    Line& raw(const char* key, const QByteArray& v) {
        text_ += ',' + jsonString(QString::fromUtf8(key)) + ':' + v;
        return *this;
    }
    QByteArray text_;
};

// Takes over the device, which must arrive open for writing; the clock is only referred to and
// must outlive the recorder.
Recorder::Recorder(std::unique_ptr<QIODevice> out, const Clock& clock)
    : out_(std::move(out)), clock_(clock) {}

Recorder::~Recorder() = default;

void Recorder::write(const Line& line) {
    if (stopped_)
        return;
    const QByteArray bytes = line.finish();
    auto* file = qobject_cast<QFile*>(out_.get());
    // A short write counts as a failure too. Only a QFile is flushed, which lets a full disk show
    // up at this line and not at some later one.
    const bool written = out_->write(bytes) == bytes.size() && (!file || file->flush());
    if (written)
        return;
    // A closed pipe, a full disk: the game goes on without its recording, and says so once.
    stopped_ = true;
    qWarning("%s: the recording stopped: cannot write to %s: %s", kAppName,
             qUtf8Printable(file ? file->fileName() : QStringLiteral("the recording")),
             qUtf8Printable(out_->errorString()));
    out_->close();
}

void Recorder::start(quint64 seed, double speed) {
    write(Line(clock_.now(), "start")
              .add("app", kAppName)
              .add("version", kVersion)
              .add("seed", seed)
              .add("speed", speed));
}

// The client keys are left out altogether when no client origin is given.
void Recorder::screenShown(const QString& screen, QPoint pos, std::optional<QPoint> client) {
    Line line(clock_.now(), "screen");
    line.add("name", screen).add("state", "shown").add("x", pos.x()).add("y", pos.y());
    if (client)
        line.add("client_x", client->x()).add("client_y", client->y());
    write(line);
}

void Recorder::screenFront(const QString& screen) {
    write(Line(clock_.now(), "screen").add("name", screen).add("state", "front"));
}

void Recorder::screenUnloaded(const QString& screen) {
    write(Line(clock_.now(), "screen").add("name", screen).add("state", "unloaded"));
}

void Recorder::set(const QString& screen, const QString& ctl, const QString& prop,
                   const Value& value) {
    write(Line(clock_.now(), "set")
              .add("screen", screen)
              .add("ctl", ctl)
              .add("prop", prop)
              .add("value", value));
}

void Recorder::sound(const QString& name, bool muted) {
    write(Line(clock_.now(), "sound").add("name", name).add("muted", muted));
}

// Clicks that were not taken are recorded as well, told apart by "taken".
void Recorder::click(const QString& screen, const QString& ctl, bool taken) {
    Line line(clock_.now(), "click");
    line.add("screen", screen).add("ctl", ctl).add("taken", taken);
    if (!turnOf_.isEmpty())
        line.add("player", turnOf_);
    write(line);
}

void Recorder::questionShown(const QString& text) {
    write(Line(clock_.now(), "question").add("text", text).add("state", "shown"));
}

void Recorder::questionAnswered(const QString& text, bool yes) {
    write(Line(clock_.now(), "question")
              .add("text", text)
              .add("state", "answered")
              .add("answer", yes ? "yes" : "no"));
}

void Recorder::scoreFile(const QString& path, bool ok, const QString& text) {
    write(Line(clock_.now(), "scorefile").add("path", path).add("ok", ok).add("text", text));
}

// The end line must go out before `stopped_` is set, since write() drops everything afterwards; a
// second call therefore adds nothing.
void Recorder::end() {
    write(Line(clock_.now(), "end"));
    // The recording ends with its end line, whatever is still asked or answered after it.
    stopped_ = true;
}

} // namespace quorvane
