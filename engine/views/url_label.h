#pragma once
// A link label: underlined, maroon, with the hand cursor; a click opens URL through the
// shell-open service. A link that cannot be opened does nothing visible.

#include <QLabel>

#include <string>

namespace vistrel {

class TURL : public QLabel {
public:
    explicit TURL(QWidget* parent = nullptr);

    const std::string& URL() const { return url_; }
    void SetURL(const std::string& value) { url_ = value; }

    // The label's click: opens URL with the desktop's default application.
    void OpenURL();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::string url_;
    bool pressed_ = false;
};

} // namespace vistrel
