#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/UiObject.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QUrl>

namespace Engine {

/// Something coloured. On its own it draws nothing: the items inside it bind their look to `color`.
class Graphic : public UiObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)

public:
    QColor Color() const { return _color; }
    void SetColor(const QColor& color);
    void SetAlpha(float alpha);

    /// Hides or shows the graphic while its object stays active.
    void SetDrawn(bool isDrawn) { setOpacity(isDrawn ? 1 : 0); }
    bool IsDrawn() const { return opacity() > 0; }

signals:
    void colorChanged();

private:
    QColor _color = Qt::white;
};

/// A text. The item inside it draws it and supplies the implicit size, which is its preferred size.
class TextWidget : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    /// What the screen shows of `text`: the same, with numbers in Persian digits.
    Q_PROPERTY(QString shownText READ ShownText NOTIFY textChanged)
    Q_PROPERTY(QFont font MEMBER font NOTIFY fontChanged)

public:
    QString Text() const { return _text; }
    void SetText(const QString& text);
    QString ShownText() const { return _shownText; }

    /// The width that `text` would take on one line, as it is shown.
    qreal PreferredWidth(const QString& text) const;

signals:
    void textChanged();
    void fontChanged();

private:
    QString _text;
    QString _shownText;
    QFont font;
};

/// A picture multiplied by `color`, so that white icons take any colour. Drawings are rendered for the screen's pixels.
/// A source that cannot be read gives an error line and draws nothing.
class ImageWidget : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(bool preserveAspect READ PreservesAspect WRITE SetPreserveAspect)

public:
    ImageWidget();

    QUrl Source() const { return _source; }
    void SetSource(const QUrl& source);

    /// The picture's own size; empty when there is none.
    QSizeF PictureSize() const { return _pictureSize; }

    bool PreservesAspect() const { return _preservesAspect; }
    void SetPreserveAspect(bool preservesAspect);

signals:
    void sourceChanged();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QRectF PictureRect() const;
    QString FileName() const;

    QUrl _source;
    QSizeF _pictureSize{0, 0};
    QImage _picture;
    QImage _tinted;
    QColor _tint;
    bool _preservesAspect = true;
};

/// The opacity of a whole object, and whether it takes touches at all.
class CanvasGroup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    qreal Alpha() const { return Ui().opacity(); }
    void SetAlpha(qreal alpha) { Ui().setOpacity(alpha); }

    bool BlocksInput() const { return Ui().isEnabled(); }
    void SetBlocksInput(bool blocksInput) { Ui().setEnabled(blocksInput); }
};

} // namespace Engine
