/*
 * Keeps a texture's size and sampling modes apart from its object on the graphics card, which can
 * be dropped and made again. Setters just record a mode; GpuObject and MakeGpuObject pass it on.
 */
#include "engine/graphics/Texture.h"

#include "engine/base/Error.h"
#include "engine/graphics/gles/Context.h"

namespace Engine {

Texture::Texture(Vec2i size, TextureFormat format) : _size(size), _format(format) {
    if (size.x <= 0 || size.y <= 0) throw Error("a texture cannot be {}×{}", size.x, size.y);
}

Texture::~Texture() = default;

void Texture::SetFilter(FilterMode filter) {
    _filter = filter;
}

void Texture::SetWrap(WrapMode wrap) {
    _wrap = wrap;
}

// An object whose context has ended is forgotten here, so the caller sees null and knows to make a
// new one.
Gles::TextureObject* Texture::GpuObject() const {
    if (_gpu && !_gpu->IsAlive()) _gpu.reset();
    if (_gpu) _gpu->SetSampling(_filter, _wrap);
    return _gpu.get();
}

Gles::TextureObject& Texture::MakeGpuObject(bool isTarget, bool hasDepth) const {
    Gles::Context* context = Gles::Context::Current();
    if (!context) throw Error("a texture cannot reach the graphics card while no display is open");
    _gpu = std::make_shared<Gles::TextureObject>(*context, _size, isTarget, hasDepth);
    _gpu->SetSampling(_filter, _wrap);
    return *_gpu;
}

void Texture::DropGpuObject() const {
    _gpu.reset();
}

}  // namespace Engine
