// Anchors the asset resources in their own library.
namespace korvala {
int assetsLibraryAnchor() { return 0; }
}
