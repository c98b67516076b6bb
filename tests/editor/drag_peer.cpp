// Another program for the editor's drag test under X: it drags the files named on its
// command line (as file URLs, in order) when a button is pressed and moved on its left
// half, and takes file drops on its right half, answering them with the actions named by
// its first argument ("copy,move": the first drop is a copy, the second a move). Each drop
// it takes and each drag it ends prints one line on standard output.
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class Peer final : public QWidget {
public:
    Peer(QStringList answers, QList<QUrl> files)
        : answers_(std::move(answers)), files_(std::move(files)) {
        setWindowTitle(QStringLiteral("Ziehpartner"));
        setAcceptDrops(true);
        setGeometry(0, 0, 300, 80);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { press_ = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        if (!(event->buttons() & Qt::LeftButton) || press_.x() >= width() / 2 ||
            (at - press_).manhattanLength() < QApplication::startDragDistance()) {
            return;
        }
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setUrls(files_);
        drag->setMimeData(data);
        const Qt::DropAction done =
            drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
        Print(QStringLiteral("gezogen %1").arg(Name(done)));
        press_ = QPoint(width(), 0);
    }
    void dragEnterEvent(QDragEnterEvent* event) override { Answer(*event); }
    void dragMoveEvent(QDragMoveEvent* event) override { Answer(*event); }
    void dropEvent(QDropEvent* event) override {
        if (!Answer(*event)) {
            return;
        }
        QString line = Name(event->dropAction());
        for (const QUrl& url : event->mimeData()->urls()) {
            line += ' ' + url.toString();
        }
        Print(line);
        ++drops_;
    }

private:
    bool Answer(QDropEvent& event) {
        if (!event.mimeData()->hasUrls() || event.position().x() < width() / 2) {
            event.ignore();
            return false;
        }
        const QString answer = drops_ < answers_.size() ? answers_[drops_] : QStringLiteral("copy");
        event.setDropAction(answer == QLatin1String("move") ? Qt::MoveAction : Qt::CopyAction);
        event.accept();
        return true;
    }
    static QString Name(Qt::DropAction action) {
        switch (action) {
        case Qt::CopyAction:
            return QStringLiteral("copy");
        case Qt::MoveAction:
        case Qt::TargetMoveAction:
            return QStringLiteral("move");
        case Qt::LinkAction:
            return QStringLiteral("link");
        default:
            return QStringLiteral("ignore");
        }
    }
    static void Print(const QString& line) {
        std::printf("%s\n", line.toUtf8().constData());
        std::fflush(stdout);
    }

    QStringList answers_;
    QList<QUrl> files_;
    QPoint press_;
    int drops_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        return 2;
    }
    QList<QUrl> files;
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        files << QUrl::fromLocalFile(arguments[i]);
    }
    Peer peer(arguments[1].split(','), files);
    peer.show();
    return app.exec();
}
