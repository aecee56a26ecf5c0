/*
 * Keeps the colour, text and picture of the widgets and draws the pictures through Qt's scene
 * graph. Changes to an image only request a polish; updatePolish then decodes the file at the
 * needed pixel size and tints it, and updatePaintNode turns the tinted copy into a texture. An
 * empty `_pictureSize` means there is nothing to decode or draw.
 */
#include "Engine/Ui/Graphics.h"

#include "Engine/Log.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/PersianDigits.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QQmlContext>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGImageNode>

#include <span>

namespace Engine {
namespace {

QImage Multiplied(QImage picture, const QColor& color)
{
    if (color == Qt::white)
        return picture;
    // The pixels must be 32-bit premultiplied, so the factor is premultiplied too. Red at alpha
    // 128 becomes (128, 0, 0, 128), and a white pixel takes exactly that value.
    const QRgb factor = qPremultiply(color.rgba());
    for (int y = 0; y < picture.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(picture.scanLine(y)), picture.width())) {
            pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                          qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
        }
    }
    return picture;
}

void LogUnreadable(const QImageReader& reader)
{
    Log::Error(QString("Cannot read the image '%1': %2").arg(reader.fileName(), reader.errorString()));
}

} // namespace

void Graphic::SetColor(const QColor& color)
{
    if (std::exchange(_color, color) != color)
        emit colorChanged();
}

void Graphic::SetAlpha(float alpha)
{
    QColor color = _color;
    color.setAlphaF(std::clamp(alpha, 0.0F, 1.0F));
    SetColor(color);
}

void TextWidget::SetText(const QString& text)
{
    if (std::exchange(_text, text) == text)
        return;
    // Has to be set before the signal, which announces both `text` and `shownText`.
    _shownText = WithPersianDigits(text);
    emit textChanged();
}

qreal TextWidget::PreferredWidth(const QString& text) const
{
    // Measures the converted text, since Persian digits can differ in width from the ASCII ones.
    return std::ceil(QFontMetricsF(font).horizontalAdvance(WithPersianDigits(text)));
}

ImageWidget::ImageWidget()
{
    setFlag(ItemHasContents);
    // Visibility is among these because updatePolish skips hidden items, so a picture changed
    // while hidden has to be prepared when it is shown.
    for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
        connect(this, changed, this, &QQuickItem::polish);
    connect(this, &Graphic::colorChanged, this, &QQuickItem::polish);
    connect(&Stage::Current(), &Stage::sizeChanged, this, &QQuickItem::polish);
}

void ImageWidget::SetSource(const QUrl& source)
{
    if (std::exchange(_source, source) == source)
        return;
    _picture = _tinted = {};
    _pictureSize = {0, 0};
    if (!source.isEmpty()) {
        // Asks only for the size, which the layout needs at once; the pixels are decoded when the
        // size on screen is known.
        QImageReader reader(FileName());
        if (const QSize size = reader.size(); !size.isEmpty())
            _pictureSize = size;
        else
            LogUnreadable(reader);
    }
    setImplicitSize(_pictureSize.width(), _pictureSize.height());
    polish();
    emit sourceChanged();
}

void ImageWidget::SetPreserveAspect(bool preservesAspect)
{
    _preservesAspect = preservesAspect;
    polish();
}

void ImageWidget::updatePolish()
{
    if (!isVisible() || !window())
        return;
    const QSize pixels = (PictureRect().size() * ScreenScale(*this) * window()->effectiveDevicePixelRatio()).toSize();
    // Decodes again only when the pixel size changes: 100 by 50 units at scale 1.5 and a device
    // ratio of 2 need 300 by 150 pixels.
    if (!pixels.isEmpty() && pixels != _picture.size()) {
        QImageReader reader(FileName());
        reader.setScaledSize(pixels);
        _picture = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // An invalid colour differs from a valid one, so the new picture is tinted below even if
        // the colour has not changed.
        _tint = QColor();
        if (_picture.isNull()) {
            LogUnreadable(reader);
            // Empties PictureRect, so the failed file is not tried again at each polish.
            _pictureSize = {0, 0};
        }
    }
    if (std::exchange(_tint, Color()) != Color())
        _tinted = Multiplied(_picture, _tint);
    update();
}

QSGNode* ImageWidget::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // The old node owns its texture, so this frees both.
    delete old;
    if (_tinted.isNull() || PictureRect().isEmpty())
        return nullptr;
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(_tinted, QQuickWindow::TextureCanUseAtlas));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setRect(PictureRect());
    return node;
}

QRectF ImageWidget::PictureRect() const
{
    if (_pictureSize.isEmpty())
        return {};
    // A 100 by 50 picture in a 60 by 60 widget becomes 60 by 30, with 15 left free above and
    // below.
    QRectF rect({}, _preservesAspect ? _pictureSize.scaled(size(), Qt::KeepAspectRatio) : size());
    rect.moveCenter(boundingRect().center());
    return rect;
}

QString ImageWidget::FileName() const
{
    // A relative source is resolved against the QML context; without a context the URL is used as
    // it stands.
    const QQmlContext* context = qmlContext(this);
    return QQmlFile::urlToLocalFileOrQrc(context ? context->resolvedUrl(_source) : _source);
}

} // namespace Engine
