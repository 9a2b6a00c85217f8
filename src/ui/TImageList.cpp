/*
 * Keeps bitmap names and renders them lazily into a cache at the list's size; any change of size
 * or contents empties the cache, so the next Imagen rebuilds every pixmap.
 */
#include "ui/TImageList.h"

#include "ui/Recursos.h"

void TImageList::nWidth(int valor) {
    nWidth_ = valor;
    cache_.clear();
}

void TImageList::nHeight(int valor) {
    nHeight_ = valor;
    cache_.clear();
}

int TImageList::Add(const std::string& cBitmap) {
    nombres_.push_back(cBitmap);
    cache_.clear();
    return nCount();
}

QPixmap TImageList::Imagen(int nImagen) const {
    if (nImagen < 1 || nImagen > nCount()) {
        return {};
    }
    if (cache_.empty()) {
        cache_.reserve(nombres_.size());
        for (const std::string& nombre : nombres_) {
            QPixmap p = Recursos::Bitmap(nombre);
            if (!p.isNull()) {
                const qreal escala = p.devicePixelRatio();
                // Scaled in device pixels and tagged with the same ratio, so on a 2x screen a
                // 16x16 list gets 32x32 pixels shown at 16x16.
                p = p.scaled(QSize(nWidth_, nHeight_) * escala, Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
                p.setDevicePixelRatio(escala);
            }
            cache_.push_back(p);
        }
    }
    return cache_[static_cast<std::size_t>(nImagen - 1)];
}
