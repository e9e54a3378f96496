// Fails the build when a catalogue is not complete: when it lacks a text of the sources, holds a
// translation not finished or a text the sources no longer have, or a translation that drops or
// adds a placeholder (%1 to %9) or changes a caption. Each such text is named, so the translator
// knows exactly what to do.
//
// Usage: check_catalogue CATALOGUE UPDATED ADVICE
// where UPDATED is a copy of CATALOGUE that lupdate has brought up to date with the sources, and
// ADVICE the command that brings CATALOGUE itself up to date.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // empty when finished; unfinished, vanished or obsolete otherwise
};

// The context whose texts, the button captions and the window title, are the program's own names.
const QString CaptionContext = "Caption";

void ReadMessage(QXmlStreamReader& reader, Message& message) {
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("source")) {
            message.source = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
            message.type = reader.attributes().value("type").toString();
            message.translation = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else {
            reader.skipCurrentElement();
        }
    }
}

std::vector<Message> ReadCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot read %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        std::exit(2);
    }
    std::vector<Message> messages;
    QXmlStreamReader reader(&file);
    QString context;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) {
            continue;
        }
        if (reader.name() == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("message")) {
            Message message{context, {}, {}, {}};
            ReadMessage(reader, message);
            messages.push_back(message);
        }
    }
    if (reader.hasError()) {
        std::fprintf(stderr, "%s is not a valid catalogue: %s (line %lld)\n", qPrintable(path),
                     qPrintable(reader.errorString()), reader.lineNumber());
        std::exit(2);
    }
    return messages;
}

QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder("%[1-9]");
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

QString Key(const Message& message) {
    return message.context + '\n' + message.source;
}

// What is wrong with one message of the updated catalogue, or nothing.
QString Fault(const Message& message, const QSet<QString>& inCatalogue) {
    if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete")) {
        return "obsolete, no longer in the sources";
    }
    if (message.type == QLatin1String("unfinished") || message.translation.isEmpty()) {
        return inCatalogue.contains(Key(message)) ? "unfinished" : "missing, new in the sources";
    }
    if (message.context == CaptionContext && message.translation != message.source) {
        return "a caption, which must stay as it is";
    }
    if (Placeholders(message.translation) != Placeholders(message.source)) {
        return "placeholders %1 to %9 not the same as in the source";
    }
    return {};
}

QString OneLine(QString text) {
    return text.replace('\n', "\\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s CATALOGUE UPDATED ADVICE\n", argv[0]);
        return 2;
    }
    const QString catalogue = QString::fromLocal8Bit(argv[1]);
    QSet<QString> inCatalogue;
    for (const Message& message : ReadCatalogue(catalogue)) {
        inCatalogue.insert(Key(message));
    }

    int faults = 0;
    for (const Message& message : ReadCatalogue(QString::fromLocal8Bit(argv[2]))) {
        const QString fault = Fault(message, inCatalogue);
        if (fault.isEmpty()) {
            continue;
        }
        if (faults++ == 0) {
            std::fprintf(stderr, "%s is not complete:\n", qPrintable(catalogue));
        }
        std::fprintf(stderr, "  %s: [%s] \"%s\"\n", qPrintable(fault), qPrintable(message.context),
                     qPrintable(OneLine(message.source)));
    }
    if (faults > 0) {
        std::fprintf(stderr,
                     "Bring it up to date with the sources (%s), translate every text marked "
                     "unfinished, for example in Qt Linguist (linguist %s), and build again.\n",
                     argv[3], qPrintable(catalogue));
        return 1;
    }
    return 0;
}
