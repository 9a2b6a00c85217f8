#pragma once

#include <QPixmap>
#include <string>
#include <vector>

// Images for the image columns of a grid, all drawn at one size and numbered from 1 in the
// order added. A plain value: the layout fills one and hands it to the grid,
//     TImageList img(16, 16); img.Add("angulo2"); img.Add("tacha3"); arr->oImageList(img);
class TImageList {
public:
    TImageList() = default;
    TImageList(int nWidth, int nHeight) : nWidth_(nWidth), nHeight_(nHeight) {}

    int nWidth() const { return nWidth_; }
    void nWidth(int valor);
    int nHeight() const { return nHeight_; }
    void nHeight(int valor);

    // Adds the bitmap resource of that name (an unknown name still takes its number and
    // draws nothing). Returns the image's number.
    int Add(const std::string& cBitmap);
    int nCount() const { return static_cast<int>(nombres_.size()); }

    // Image `nImagen` (from 1) at the list's size; a null pixmap outside 1..nCount().
    QPixmap Imagen(int nImagen) const;

private:
    int nWidth_ = 16;
    int nHeight_ = 16;
    std::vector<std::string> nombres_;
    mutable std::vector<QPixmap> cache_; // rendered on first use at the current size
};
