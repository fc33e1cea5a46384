/*
 * Draws the picture of each camera with OpenGL. BeginFrame makes the GPU objects and resets the
 * cached state, BeginScreen decides whether the screen is drawn through buffers of its own,
 * DrawCamera collects, sorts and draws what one camera sees, and EndScreen copies the result to
 * the window. DrawReflection runs DrawCamera through a mirror matrix. Draw and FullScreen skip GL
 * calls whose effect the cached fields say is already in place, so code that changes GL state
 * directly must keep those fields in step.
 */
#include "platform/render/GpuState.h"

#include <algorithm>
#include <set>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "common/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/InstanceBuffer.h"
#include "platform/render/Light.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Vertex.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

namespace sw {
namespace {

float ToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// Alpha is a share of cover, not light, so it passes through unchanged.
Vec4 Linear(Color color) { return {ToLinear(color.r), ToLinear(color.g), ToLinear(color.b), color.a}; }

// Logs a failing shader once, not every frame.
void ReportOnce(const std::string& what) {
    // The whole message is the key and is kept until the process ends: a second, different message
    // from the same shader is still logged.
    static std::set<std::string> reported;
    if (reported.insert(what).second) Log::Error("{}", what);
}

// A pass without a material does not count as due, so whoever runs a due pass may use its material
// without a check.
bool Due(const FullScreenPass& pass, FullScreenPass::Stage stage) {
    return pass.enabled && pass.stage == stage && pass.material;
}

// The renderer's own passes and those that its features queued for the camera.
bool HasPasses(const std::list<FullScreenPass>& passes, const RenderPassQueue& features, FullScreenPass::Stage stage) {
    const auto& queued = features.GetPasses();
    return std::any_of(passes.begin(), passes.end(), [&](const FullScreenPass& pass) { return Due(pass, stage); }) ||
           std::any_of(queued.begin(), queued.end(), [&](const FullScreenPass* pass) { return Due(*pass, stage); });
}

}  // namespace

// --- ScreenBuffers ---

void ScreenBuffers::Release() {
    // Handles of a context that has gone are forgotten, not deleted: in a newer context the same
    // numbers may name other objects. Either way the struct ends up in its initial state.
    if (framebuffer && gl::ContextLive(generation)) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteFramebuffers(1, &depthCopyFramebuffer);
        glDeleteFramebuffers(1, &opaqueCopyFramebuffer);
        glDeleteTextures(1, &opaqueCopy);
        glDeleteTextures(2, color);
        glDeleteTextures(1, &depth);
        glDeleteTextures(1, &depthCopy);
        if (msaaFramebuffer) {
            glDeleteFramebuffers(1, &msaaFramebuffer);
            glDeleteRenderbuffers(1, &msaaColor);
            glDeleteRenderbuffers(1, &msaaDepth);
        }
    }
    *this = ScreenBuffers{};
}

// Cheap to call every frame: nothing happens while the size, the sample count and the context are
// unchanged. Otherwise all the buffers are made anew, and their contents are lost.
void ScreenBuffers::Ensure(Vec2i wanted, int wantedSamples) {
    if (framebuffer && gl::ContextLive(generation) && size == wanted && samples == wantedSamples) return;
    Release();
    size = wanted;
    samples = wantedSamples;
    generation = gl::ContextGeneration();
    // The textures have a single level, so the filter must be one without mipmaps; GL's default
    // minifying filter would leave them incomplete. Clamping stops a pass that samples past one
    // edge from reading the opposite one.
    const auto texture = [&](GLenum internal, GLenum format, GLenum type, GLint filter) {
        unsigned handle = 0;
        glGenTextures(1, &handle);
        glBindTexture(GL_TEXTURE_2D, handle);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, internal, size.x, size.y, 0, format, type, nullptr);
        return handle;
    };
    // Two colour textures, because a full-screen pass cannot read the texture that it is drawing
    // into; the passes go back and forth between them.
    for (unsigned& each : color) each = texture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR);
    depth = texture(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, GL_NEAREST);
    // The copy has the same format as the depth it is taken from, as a depth blit requires.
    depthCopy = texture(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, GL_NEAREST);
    opaqueCopy = texture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR);
    glGenFramebuffers(1, &opaqueCopyFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, opaqueCopyFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, opaqueCopy, 0);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color[0], 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    // Must name the texture attached just above, since AttachColor and the passes go by this
    // index.
    current = 0;
    glGenFramebuffers(1, &depthCopyFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, depthCopyFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depthCopy, 0);
    // This framebuffer holds depth alone, so it is told to write and read no colour.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    // The multisampled pair uses the formats of the plain buffers, so that a blit can resolve one
    // into the other. With one sample, msaaFramebuffer stays 0 and Release skips it.
    if (samples > 1) {
        glGenRenderbuffers(1, &msaaColor);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glGenRenderbuffers(1, &msaaDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
        glGenFramebuffers(1, &msaaFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msaaDepth);
    }
}

// Leaves the framebuffer bound for drawing and reading. The depth attachment is not touched, so
// both colour textures share one depth buffer.
void ScreenBuffers::AttachColor(int index) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color[index], 0);
}

// --- Gpu ---

Renderer::Gpu::Gpu() {
    // One white pixel stands in wherever a shader samples a texture that nobody has set:
    // multiplying by it changes nothing.
    white = std::make_shared<Texture>(Vec2i{1, 1}, TextureFormat::Rgba8, TextureOptions{.srgb = false});
    std::fill_n(white->GetPixels(), 4, std::uint8_t{255});
}

Renderer::Gpu::~Gpu() {
    screen.Release();
    // The generation is 0 when no frame was ever begun; then there is nothing to delete.
    if (generation && gl::ContextLive(generation)) {
        glDeleteBuffers(1, &frameBuffer);
        glDeleteVertexArrays(1, &emptyVertexArray);
        if (shadowFramebuffer) {
            glDeleteFramebuffers(1, &shadowFramebuffer);
            glDeleteTextures(1, &shadowTexture);
        }
    }
}

unsigned Renderer::Gpu::White() { return white->Prepare(); }

// Sets the caches to values that no material asks for, so that the next ApplyState sends blending,
// culling and depth to GL whatever was there before. The depth offset is the exception: GL's
// offset is switched off here, which is what a cached 0 means.
void Renderer::Gpu::ResetState() {
    program = 0;
    material = 0;
    blend = cull = depthWrite = depthTest = -1;
    depthOffset = 0;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Clockwise triangles are front faces. DrawCamera turns this round for a mirrored view and
    // must put it back.
    glFrontFace(GL_CW);
}

void Renderer::Gpu::BeginFrame(Vec2i size, bool clearScreen) {
    windowSize = size;
    // True on the first frame and after the context was replaced. The old handles died with their
    // context, so they are overwritten without being deleted. A shadowSize of 0 and an empty
    // ScreenBuffers make DrawShadowMap and Ensure build theirs again when next needed.
    if (!gl::ContextLive(generation)) {
        generation = gl::ContextGeneration();
        glGenBuffers(1, &frameBuffer);
        glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer);
        glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
        glGenVertexArrays(1, &emptyVertexArray);
        shadowFramebuffer = shadowTexture = 0;
        shadowSize = 0;
        screen = ScreenBuffers{};
    }
    // Made once and kept across contexts. The sky covers the whole picture, so it neither culls
    // nor writes depth.
    if (!skyMaterial) {
        skyMaterial = std::make_shared<Material>("sky");
        skyMaterial->cull = CullMode::None;
        skyMaterial->depthWrite = false;
        shadowMaterial = std::make_shared<Material>("shadow");
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, detail::kFrameBlockBinding, frameBuffer);
    // The caches may no longer match GL after whatever ran since the last frame, so they start
    // afresh.
    ResetState();
    // Attributes that a mesh lacks read these.
    glVertexAttrib4f(vertex::kNormal, 0, 1, 0, 0);
    glVertexAttrib4f(vertex::kUv, 0, 0, 0, 0);
    glVertexAttrib4f(vertex::kColor, 1, 1, 1, 1);
    glVertexAttrib4f(vertex::kTangent, 1, 0, 0, 1);
    glVertexAttrib4f(vertex::kInstanceColor, 1, 1, 1, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    if (!clearScreen) return;
    // glClear obeys the depth mask: with the mask off, the old depth would stay.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Lets the first screen camera with a sun that casts shadows draw the map again in this frame.
    shadowsDrawn = false;
}

// Decides how the screen's cameras reach the window. They draw straight to it unless something
// needs a buffer that can be read or resized; then they share the screen buffers until EndScreen.
void Renderer::Gpu::BeginScreen(Renderer& renderer) {
    const QualitySettings& quality = renderer.settings;
    bool wantsDepth = false;
    for (const Camera* camera : renderer.cameras) {
        // Both copies are blitted out of the screen buffers, so a screen camera that wants either
        // one forces the use of those buffers.
        wantsDepth |= !camera->targetTexture && (camera->depthTexture || camera->opaqueTexture);
    }
    intermediate = quality.renderScale != 1 || quality.msaaSamples > 1 || wantsDepth ||
                   HasPasses(renderer.passes, renderer.featurePasses, FullScreenPass::Stage::BeforeTransparent) ||
                   HasPasses(renderer.passes, renderer.featurePasses, FullScreenPass::Stage::AfterTransparent);
    inMsaa = false;
    if (!intermediate) return;
    // A 1280 × 720 window at a scale of 0.5 is drawn at 640 × 360; a tiny scale still leaves one
    // pixel a side.
    const Vec2i size = glm::max(Vec2i(glm::round(Vec2(windowSize) * quality.renderScale)), Vec2i{1});
    screen.Ensure(size, quality.msaaSamples);
    screen.AttachColor(screen.current);
    glViewport(0, 0, size.x, size.y);
    glDepthMask(GL_TRUE);
    // The plain framebuffer is cleared even when drawing starts in the multisampled one, which
    // gets its own clear below.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (screen.samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, screen.msaaFramebuffer);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // From here on inMsaa tells which framebuffer holds the newest picture; a resolve switches
        // it off.
        inMsaa = true;
    }
}

void Renderer::Gpu::EndScreen(Renderer&) {
    if (!intermediate) return;
    const Vec2i size = screen.size;
    // A multisampled picture cannot be stretched by a blit, so it is first resolved at its own
    // size into the plain framebuffer and scaled to the window afterwards. This step is skipped
    // when a pass has already resolved it.
    if (inMsaa) {
        screen.AttachColor(screen.current);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.msaaFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen.framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        inMsaa = false;
    }
    screen.AttachColor(screen.current);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Equal sizes copy pixel for pixel; otherwise linear filtering smooths the scaling.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT,
                      size == windowSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Replaces the whole block in the one shared buffer, so draws read the block set last: a shadow
// pass must be followed by another SetFrame before the camera's own draws.
void Renderer::Gpu::SetFrame(const FrameBlock& block) {
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameBlock), &block);
}

// Sends only the settings that differ from the cached ones. Draw calls it for every item, even
// when the material is the same as before, so a change to a material's blend, cull or depth
// settings takes effect at the next draw.
void Renderer::Gpu::ApplyState(const Material& m) {
    if (const int wanted = static_cast<int>(m.blend); wanted != blend) {
        blend = wanted;
        switch (m.blend) {
            case BlendMode::Opaque: glDisable(GL_BLEND); break;
            case BlendMode::Alpha:
                glEnable(GL_BLEND);
                // Alpha has its own factors: an alpha of 0.5 drawn over 0 leaves 0.5. With the
                // colour's factors it would be multiplied by itself and leave 0.25.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Additive:
                glEnable(GL_BLEND);
                // Adds light scaled by its alpha and leaves the target's alpha as it was.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                break;
            case BlendMode::Multiply:
                glEnable(GL_BLEND);
                // The result is source × target, with the target's alpha kept.
                glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
                break;
        }
    }
    if (const int wanted = static_cast<int>(m.cull); wanted != cull) {
        cull = wanted;
        if (m.cull == CullMode::None) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(m.cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
    }
    if (const int wanted = m.depthWrite ? 1 : 0; wanted != depthWrite) {
        depthWrite = wanted;
        glDepthMask(m.depthWrite ? GL_TRUE : GL_FALSE);
    }
    if (const int wanted = m.depthTest ? 1 : 0; wanted != depthTest) {
        depthTest = wanted;
        if (m.depthTest) {
            glEnable(GL_DEPTH_TEST);
            // Equal depth passes too, so a fragment at the cleared depth of 1 is still drawn, as
            // is a second draw of the same surface.
            glDepthFunc(GL_LEQUAL);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
    }
    if (m.depthOffset != depthOffset) {
        depthOffset = m.depthOffset;
        if (depthOffset != 0) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            // The sign is turned, so a positive depthOffset pulls the surface towards the camera,
            // in front of one that lies in the same plane.
            glPolygonOffset(-depthOffset, -depthOffset);
        } else {
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
    }
}

// Writes a material's properties to the uniforms of the program in use, converting each value to
// the uniform's type, then binds its textures. The caller must have made the state's program
// current, because glUniform calls go to the current program.
void Renderer::Gpu::UseMaterial(detail::ProgramState& state, const Material& m) {
    std::vector<const detail::Uniform*> written;
    for (const Material::Property& property : m.GetProperties()) {
        // Textures are bound at the end, by the program's sampler list instead of the material's
        // own.
        if (std::holds_alternative<std::shared_ptr<Texture>>(property.value)) continue;
        const detail::Uniform* uniform = state.Find(property.name);
        // A property that this shader does not have is passed over, so one material can carry
        // values for several shaders.
        if (!uniform) continue;
        written.push_back(uniform);
        const int location = uniform->location;
        const GLenum type = uniform->type;
        // Writes as many components as the uniform has: a Vec4 sent to a vec3 loses its w. A
        // uniform of another type is left alone.
        const auto vector = [&](Vec4 value) {
            if (type == GL_FLOAT_VEC4)
                glUniform4fv(location, 1, glm::value_ptr(value));
            else if (type == GL_FLOAT_VEC3)
                glUniform3fv(location, 1, glm::value_ptr(value));
            else if (type == GL_FLOAT_VEC2)
                glUniform2fv(location, 1, glm::value_ptr(value));
            else if (type == GL_FLOAT)
                glUniform1f(location, value.x);
        };
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // A number fills every component of a vector uniform, so 0.5 sent to a vec4 gives
                // four times 0.5. For an integer or a boolean it is cut to a whole number: 2.7
                // gives 2.
                if constexpr (std::is_same_v<T, float>) {
                    if (type == GL_INT || type == GL_BOOL)
                        glUniform1i(location, static_cast<int>(value));
                    else
                        vector(Vec4{value, value, value, value});
                } else if constexpr (std::is_same_v<T, int>) {
                    if (type == GL_INT || type == GL_BOOL)
                        glUniform1i(location, value);
                    else if (type == GL_FLOAT)
                        glUniform1f(location, static_cast<float>(value));
                } else if constexpr (std::is_same_v<T, Vec4>) {
                    vector(value);
                } else if constexpr (std::is_same_v<T, Color>) {
                    // Colours are turned into linear light on the way to the shader, while a Vec4
                    // goes as it is; the type of the property decides which happens.
                    vector(Linear(value));
                } else if constexpr (std::is_same_v<T, Mat4>) {
                    if (type == GL_FLOAT_MAT4) glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
                }
            },
            property.value);
    }
    // What the last material set and this one does not goes back to its fallback.
    for (const detail::Uniform* uniform : state.written) {
        // Uniforms belong to the program and keep their values between materials, so without this
        // a value of the previous material would show in this one.
        if (std::find(written.begin(), written.end(), uniform) == written.end()) detail::WriteFallback(*uniform);
    }
    state.written = std::move(written);
    // Goes through every sampler of the program, including those the material has no texture for,
    // so that no texture of an earlier draw stays on a unit.
    for (std::size_t unit = 0; unit < state.samplers.size(); ++unit) {
        std::shared_ptr<Texture> texture = m.GetTexture(state.samplers[unit].name);
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, texture ? texture->Prepare() : White());
    }
    // Texture binds act on the active unit, so it goes back to 0; a later bind would otherwise
    // replace one of the material's textures.
    glActiveTexture(GL_TEXTURE0);
}

// Binds the textures that the renderer itself supplies, on units set aside for them. Without a
// depth copy the white pixel is read, whose value of 1 is the far plane.
void Renderer::Gpu::BindReserved(unsigned depthTexture, unsigned opaqueTexture, unsigned shadow) {
    glActiveTexture(GL_TEXTURE0 + detail::kDepthUnit);
    glBindTexture(GL_TEXTURE_2D, depthTexture ? depthTexture : White());
    glActiveTexture(GL_TEXTURE0 + detail::kOpaqueUnit);
    glBindTexture(GL_TEXTURE_2D, opaqueTexture ? opaqueTexture : White());
    glActiveTexture(GL_TEXTURE0 + detail::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadow);
    glActiveTexture(GL_TEXTURE0);
}

// Draws one item: picks the shader variant, switches program and material only when they differ
// from the last draw, then sends the matrices and the mesh. A shader or mesh that fails is
// reported and its item skipped, so that the rest of the frame is still drawn.
void Renderer::Gpu::Draw(Renderer& renderer, const DrawItem& item, unsigned features) {
    if (!item.bones.empty()) features |= kSkinned;
    if (item.instances) {
        if (item.instances->GetCount() == 0) return;
        features |= kInstanced;
    }
    detail::ProgramState* state = nullptr;
    try {
        state = &item.material->GetShader()->Variant(features);
    } catch (const std::exception& error) {
        ReportOnce(error.what());
        return;
    }
    if (state->handle != program) {
        glUseProgram(state->handle);
        program = state->handle;
        // The values written for the last material went into the other program, so the material
        // must be written again even if it is the same one.
        material = 0;
    }
    // Neighbouring items with one material skip the uniforms and textures altogether, which is why
    // DrawCamera sorts opaque items by material.
    if (material != item.material->GetId()) {
        UseMaterial(*state, *item.material);
        material = item.material->GetId();
    }
    ApplyState(*item.material);
    // A location below 0 means that the shader does not use the matrix.
    if (state->model >= 0) glUniformMatrix4fv(state->model, 1, GL_FALSE, glm::value_ptr(item.model));
    if (state->normalMatrix >= 0) {
        // Keeps normals at right angles to surfaces under uneven scale: a model stretched by 2
        // along x needs its normals' x halved, not doubled.
        const glm::mat3 normal = glm::inverseTranspose(glm::mat3(item.model));
        glUniformMatrix3fv(state->normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    }
    if (state->bones >= 0 && !item.bones.empty()) {
        // At most 32 matrices are sent: of 40 bones, the first 32.
        glUniformMatrix4fv(state->bones, static_cast<GLsizei>(std::min<std::size_t>(item.bones.size(), 32)), GL_FALSE,
                           glm::value_ptr(item.bones.front()));
    }
    try {
        item.mesh->Bind();
    } catch (const std::exception& error) {
        ReportOnce(error.what());
        return;
    }
    // GL wants the offset in bytes, and an index takes 4 of them: a range that starts at index 30
    // begins at byte 120.
    const auto offset = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(item.range.start) * 4);
    const auto count = static_cast<GLsizei>(item.range.count);
    if (item.instances) {
        item.instances->Bind();
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, item.instances->GetCount());
        // Statistics count triangles over all instances: 36 indices drawn 10 times count as 120.
        renderer.CountDraw(static_cast<long long>(count / 3) * item.instances->GetCount());
    } else {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset);
        renderer.CountDraw(count / 3);
    }
}

// Covers the viewport with one triangle drawn by the material. It serves the sky, with no source,
// and the passes, which read the picture so far as _MainTex.
void Renderer::Gpu::FullScreen(Renderer& renderer, Material& m, unsigned source, unsigned depthTexture) {
    detail::ProgramState* state = nullptr;
    try {
        state = &m.GetShader()->Variant(0);
    } catch (const std::exception& error) {
        ReportOnce(error.what());
        return;
    }
    glUseProgram(state->handle);
    program = state->handle;
    UseMaterial(*state, m);
    // The source may replace the material's own _MainTex below, so the cache forgets the material;
    // the next Draw that uses it then binds its textures again.
    material = 0;
    for (std::size_t unit = 0; unit < state->samplers.size(); ++unit) {
        // Runs after UseMaterial, which has already bound the material's own texture or white to
        // this unit.
        if (state->samplers[unit].name == "_MainTex" && source) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            glBindTexture(GL_TEXTURE_2D, source);
            glActiveTexture(GL_TEXTURE0);
        }
    }
    glActiveTexture(GL_TEXTURE0 + detail::kDepthUnit);
    glBindTexture(GL_TEXTURE_2D, depthTexture ? depthTexture : White());
    glActiveTexture(GL_TEXTURE0);
    ApplyState(m);
    // The triangle winds the other way from the scene's front faces.
    glDisable(GL_CULL_FACE);
    // Culling was switched off behind ApplyState's back, so the cache is told.
    cull = static_cast<int>(CullMode::None);
    // The vertex array holds no buffers: the shader has to place the three corners by itself.
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    renderer.CountDraw(1);
}

// Draws depth as seen from the sun, then puts what shaders need to read the map into the camera's
// block. It leaves its own framebuffer, viewport and frame block in place; DrawCamera sets all
// three again afterwards.
void Renderer::Gpu::DrawShadowMap(Renderer& renderer, const DrawView& view, const Light& sun, FrameBlock& block) {
    const QualitySettings& quality = renderer.settings;
    const int size = quality.shadowMapSize;
    // The map is remade when the quality setting changes its size, or when BeginFrame has cleared
    // the handles for a new context.
    if (shadowSize != size || !shadowFramebuffer) {
        if (shadowFramebuffer) {
            glDeleteFramebuffers(1, &shadowFramebuffer);
            glDeleteTextures(1, &shadowTexture);
        }
        glGenTextures(1, &shadowTexture);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // With comparison on, a lookup returns how much of the spot is lit, not a depth: 1 where
        // the reference depth is at most the stored one. Linear filtering may then blend
        // neighbouring results.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadowFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        shadowSize = size;
    }
    // A box round the near part of the view, seen from the sun, moved in whole texels so that shadows keep still.
    const float radius = quality.shadowDistance * 0.6f;
    const Vec3 direction = Normalized(sun.GetDirection());
    // A sun almost straight overhead would lie along the usual up vector, and lookAt has no answer
    // for that, so another axis takes over.
    const Vec3 up = std::abs(direction.y) > 0.99f ? kForward : kUp;
    // Turns without moving, so the texel grid used below stays fixed in the world while the camera
    // travels.
    const Mat4 turn = glm::lookAtLH(Vec3{0}, direction, up);
    Vec3 center = Vec3(turn * Vec4(view.position + view.forward * (quality.shadowDistance * 0.5f), 1));
    // A half size of 60 on a map of 2048 gives texels of 120 / 2048, about 0.059 units. The centre
    // moves only in steps of that size.
    const float texel = 2 * radius / static_cast<float>(size);
    center.x = std::floor(center.x / texel) * texel;
    center.y = std::floor(center.y / texel) * texel;
    // The eye stands three radii back towards the sun and the depth range is six long, so things
    // well outside the box on the sun's side can still cast shadows into it.
    const Vec3 eye = Vec3(glm::inverse(turn) * Vec4(center, 1)) - direction * (radius * 3);
    const Mat4 lightView = glm::lookAtLH(eye, eye + direction, up);
    const Mat4 lightProjection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.f, radius * 6);
    const Mat4 lightViewProjection = lightProjection * lightView;

    // Position, forward and lens stay those of the camera, so detail that depends on distance is
    // judged from where the player looks, not from the sun.
    DrawView shadowView = view;
    shadowView.view = lightView;
    shadowView.projection = lightProjection;
    shadowView.viewProjection = lightViewProjection;
    shadowView.frustum = Frustum(lightViewProjection);
    shadowView.shadowPass = true;
    DrawList casters;
    for (Drawable* drawable : renderer.drawables) {
        if (!drawable->castShadows) continue;
        if (!(view.camera->cullingMask & (1u << drawable->GetObject().GetLayer()))) continue;
        // Uses the levels that DrawCamera has just chosen for this view, so a shadow matches the
        // model in the picture. That choice must therefore come before this method.
        const LodGroup* group = drawable->lodGroup;
        if (group && group->IsActiveAndEnabled() &&
            (group->current < 0 || !((drawable->lodLevels >> group->current) & 1u))) {
            continue;
        }
        // Tested against the sun's box, not the camera's view: something out of sight may still
        // throw a shadow into it.
        if (!shadowView.frustum.Intersects(drawable->GetWorldBounds())) continue;
        drawable->Collect(casters, shadowView);
    }
    // A copy, so that the caller's block keeps the camera's matrices while the casters are drawn
    // with the sun's.
    FrameBlock casting = block;
    casting.view = lightView;
    casting.projection = lightProjection;
    casting.viewProjection = lightViewProjection;
    SetFrame(casting);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, size, size);
    glDepthMask(GL_TRUE);
    // Keeps the cache in step with the mask set directly above.
    depthWrite = 1;
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Positive values push the stored depth away from the sun, against lit surfaces shading
    // themselves.
    glPolygonOffset(2, 4);
    for (const DrawItem& item : casters.items) {
        if (item.material->IsTransparent()) continue;
        DrawItem caster = item;
        // One material serves all the casters, so it takes over the item's culling just before the
        // draw; ApplyState sees the change although the material's id stays the same.
        shadowMaterial->cull = item.material->cull;
        caster.material = shadowMaterial.get();
        // No features are passed, but Draw still adds skinning and instancing from the item
        // itself.
        Draw(renderer, caster, 0);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    depthOffset = 0;
    // Moves clip coordinates from -1 to 1 into the 0 to 1 of texture coordinates and depth: 0
    // becomes 0.5.
    const Mat4 bias{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};
    block.shadowMatrix = bias * lightViewProjection;
    // These spare w components are 0 in the block until a shadow map fills them: the shadow's
    // strength here, the size of one texel below.
    block.sunColor.w = sun.shadowStrength;
    block.clipParams.w = 1.f / static_cast<float>(size);
    shadowsDrawn = true;
}

// Draws one camera from start to end: view, sun and frame block, visible items, shadows, opaque
// draws, sky, passes and see-through draws. With a mirror set by DrawReflection it draws the
// turned view into the mirror's target instead of the camera's own.
void Renderer::Gpu::DrawCamera(Renderer& renderer, Camera& camera) {
    const QualitySettings& quality = renderer.settings;
    const Environment& environment = renderer.environment;
    const bool mirrored = mirror != nullptr;
    const bool toTexture = mirrored || camera.targetTexture != nullptr;
    const bool useScreenBuffers = !toTexture && intermediate;
    const Vec2i full = mirrored           ? mirrorTarget->GetSize()
                       : toTexture        ? camera.targetTexture->GetSize()
                       : useScreenBuffers ? screen.size
                                          : windowSize;
    const Rect port = mirrored ? Rect{0, 0, 1, 1} : camera.viewport;
    // Viewports are measured from the top and GL from the bottom: a strip at y 0 with height 0.25
    // on a target 720 high starts at row 540.
    const Vec2i origin{static_cast<int>(std::round(port.x * static_cast<float>(full.x))),
                       static_cast<int>(std::round((1 - port.y - port.height) * static_cast<float>(full.y)))};
    const Vec2i extent = glm::max(Vec2i(glm::round(Vec2(full) * Vec2(port.width, port.height))), Vec2i{1});
    const float aspect = static_cast<float>(extent.x) / static_cast<float>(extent.y);
    // A reflection shows only the layers that both the camera and the reflection allow.
    const std::uint32_t cullingMask = camera.cullingMask & (mirrored ? mirrorMask : ~0u);

    const Object& eye = camera.GetObject();
    DrawView view;
    view.camera = &camera;
    view.position = eye.GetPosition();
    view.forward = eye.Forward();
    view.view = camera.GetViewMatrix();
    view.projection = camera.GetProjectionMatrix(aspect);
    if (mirrored) {
        // Seen in the mirror: the world turned over the plane, and a near plane along the water so that nothing
        // under it shows.
        view.view = view.view * *mirror;
        view.position = Vec3(*mirror * Vec4(view.position, 1));
        view.forward = Vec3(*mirror * Vec4(view.forward, 0));
        // Planes transform by the inverse transpose. The result is the water plane in camera
        // space, with its positive side on the part to be kept.
        const Vec4 plane = glm::inverse(glm::transpose(view.view)) * mirrorPlane;
        Mat4& p = view.projection;
        // The far corner of the view that lies furthest along the plane's normal. Scaling the
        // plane by it puts that corner at depth 1, so the depth range still reaches it.
        const Vec4 corner = glm::inverse(p) * Vec4(plane.x > 0   ? 1.f
                                                   : plane.x < 0 ? -1.f
                                                                 : 0.f,
                                                   plane.y > 0   ? 1.f
                                                   : plane.y < 0 ? -1.f
                                                                 : 0.f,
                                                   1, 1);
        const Vec4 scaled = plane * (2.f / glm::dot(plane, corner));
        // Changes only the z row. Then z + w equals the scaled plane, so z = -w, the near limit,
        // falls exactly on the water.
        for (int column = 0; column < 4; ++column) p[column][2] = scaled[column] - p[column][3];
    }
    view.viewProjection = view.projection * view.view;
    // Built after the mirror and the new near plane, so culling also drops what lies wholly under
    // the water.
    view.frustum = Frustum(view.viewProjection);
    view.fieldOfView = camera.fieldOfView;
    view.orthographic = camera.orthographic;
    view.orthographicSize = camera.orthographicSize;
    view.pixelHeight = extent.y;
    view.lodBias = quality.lodBias;
    view.particleFactor = quality.particleFactor;

    // The sun: the brightest light.
    const Light* sun = nullptr;
    // Starts below 0 so that a light of strength 0 can still be chosen. Of equally strong lights
    // the first one stays.
    float brightest = -1;
    for (const Light* light : renderer.lights) {
        const float strength = light->intensity * (light->color.r + light->color.g + light->color.b);
        if (strength > brightest) {
            brightest = strength;
            sun = light;
        }
    }
    FrameBlock block{};
    block.view = view.view;
    block.projection = view.projection;
    block.viewProjection = view.viewProjection;
    block.inverseViewProjection = glm::inverse(view.viewProjection);
    block.shadowMatrix = Mat4{1};
    block.cameraPosition = Vec4(view.position, Engine::Running() ? static_cast<float>(Time().time) : 0.f);
    if (sun) {
        // Points towards the sun, the reverse of the way its light travels. The w of 1 says that
        // there is a sun; without one the vector stays 0.
        block.sunDirection = Vec4(-Normalized(sun->GetDirection()), 1);
        block.sunColor = Vec4(Vec3(Linear(sun->color)) * sun->intensity, 0);
    }
    block.skyColor = Vec4(Vec3(Linear(environment.skyTop)), environment.ambientIntensity);
    block.horizonColor = Vec4(Vec3(Linear(environment.skyHorizon)), environment.sunDiscSize);
    block.groundColor = Linear(environment.ground);
    block.fogColor = Vec4(Vec3(Linear(environment.fog.color)), environment.fog.enabled ? 1.f : 0.f);
    // The end is kept at least 0.01 past the start, so that a division by their difference stays
    // finite: 50 and 50 become 50 and 50.01.
    block.fogParams = {environment.fog.start, std::max(environment.fog.end, environment.fog.start + 0.01f),
                       environment.fog.density, 0};
    block.screenParams = {static_cast<float>(extent.x), static_cast<float>(extent.y),
                          1.f / static_cast<float>(extent.x), 1.f / static_cast<float>(extent.y)};
    block.clipParams = {camera.nearClip, camera.farClip, camera.orthographic ? 1.f : 0.f, 0};

    // Levels of detail, then what the camera sees.
    for (LodGroup* group : renderer.lodGroups)
        group->current = group->forced >= 0 ? group->forced : group->ChooseLevel(view);
    // Clearing keeps the memory of the last camera's list for this one.
    list.items.clear();
    for (Drawable* drawable : renderer.drawables) {
        if (!(cullingMask & (1u << drawable->GetObject().GetLayer()))) continue;
        // An active group shows only the drawables of its current level: lodLevels 6 covers levels
        // 1 and 2, so at level 0 the drawable is skipped. A current level below 0 hides them all,
        // and an inactive group hides nothing.
        const LodGroup* group = drawable->lodGroup;
        if (group && group->IsActiveAndEnabled() &&
            (group->current < 0 || !((drawable->lodLevels >> group->current) & 1u))) {
            continue;
        }
        if (!view.frustum.Intersects(drawable->GetWorldBounds())) {
            ++renderer.frameStats.culled;
            continue;
        }
        ++renderer.frameStats.visible;
        drawable->Collect(list, view);
    }
    // Numbered before the partition, which may shuffle items; the sorts below use the number to
    // settle ties, so the result does not flicker between frames.
    for (std::size_t i = 0; i < list.items.size(); ++i) list.items[i].order = static_cast<int>(i);
    auto split = std::partition(list.items.begin(), list.items.end(),
                                [](const DrawItem& item) { return !item.material->IsTransparent(); });
    // Opaque items may go in any order as far as the picture goes, since depth sorts them out, so
    // after the queue they are grouped by shader, material and mesh to save switches in Draw.
    std::sort(list.items.begin(), split, [](const DrawItem& a, const DrawItem& b) {
        if (a.material->renderQueue != b.material->renderQueue)
            return a.material->renderQueue < b.material->renderQueue;
        if (a.material->GetShader() != b.material->GetShader())
            return a.material->GetShader() < b.material->GetShader();
        if (a.material != b.material) return a.material->GetId() < b.material->GetId();
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.order < b.order;
    });
    // See-through items blend over what is behind them, so the farther goes first: distance 20
    // before distance 5. The queue and the sorting order outrank distance.
    std::sort(split, list.items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material->renderQueue != b.material->renderQueue)
            return a.material->renderQueue < b.material->renderQueue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.order < b.order;
    });

    // The sun's shadows, once a frame, for the first camera of the screen.
    bool shadows = false;
    if (!toTexture && sun && sun->shadows && quality.shadowMapSize > 0 && quality.shadowDistance > 0) {
        if (!shadowsDrawn) DrawShadowMap(renderer, view, *sun, block);
        shadows = shadowsDrawn;
    }
    // Must follow DrawShadowMap, which fills the shadow fields of the block and leaves the sun's
    // matrices in the shared buffer.
    SetFrame(block);

    unsigned target = 0;
    if (mirrored) {
        target = mirrorTarget->Prepare();
    } else if (toTexture) {
        target = camera.targetTexture->Prepare();
    } else if (useScreenBuffers) {
        // A camera that clears the colour can start again in the multisampled buffer. One that
        // draws over earlier cameras has to stay wherever their picture is, which after a resolve
        // is the plain framebuffer.
        const bool clearsColor = camera.clearMode == ClearMode::Sky || camera.clearMode == ClearMode::Color;
        if (clearsColor && screen.samples > 1) inMsaa = true;
        if (!inMsaa) screen.AttachColor(screen.current);
        target = inMsaa ? screen.msaaFramebuffer : screen.framebuffer;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(origin.x, origin.y, extent.x, extent.y);
    // glClear ignores the viewport; without the scissor a camera that fills a corner would wipe
    // the whole target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, extent.x, extent.y);
    glDepthMask(GL_TRUE);
    depthWrite = 1;
    switch (camera.clearMode) {
        case ClearMode::Sky:
        case ClearMode::Color: {
            const Color clear = camera.clearMode == ClearMode::Sky ? environment.skyHorizon : camera.clearColor;
            glClearColor(clear.r, clear.g, clear.b, clear.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        }
        case ClearMode::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
        case ClearMode::Nothing: break;
    }
    glDisable(GL_SCISSOR_TEST);
    // White takes the place of the previous camera's copies, so opaque draws do not read a picture
    // left from another view.
    BindReserved(0, 0, shadows ? shadowTexture : White());
    // A mirror turns every triangle over.
    if (mirrored) glFrontFace(GL_CCW);

    const unsigned features = shadows ? kShadows : 0u;
    for (auto item = list.items.begin(); item != split; ++item) {
        Draw(renderer, *item, item->receiveShadows ? features : 0u);
    }
    // Drawn after the opaque items and before the see-through ones, which then blend over it.
    if (camera.clearMode == ClearMode::Sky) {
        Material& sky = environment.skyMaterial ? *environment.skyMaterial : *skyMaterial;
        FullScreen(renderer, sky, 0, 0);
    }

    unsigned depthTexture = 0;
    // Taken before any see-through item is drawn. A copy is needed because the depth buffer in use
    // cannot be sampled safely while it is attached.
    if (useScreenBuffers && camera.depthTexture) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen.depthCopyFramebuffer);
        glBlitFramebuffer(0, 0, screen.size.x, screen.size.y, 0, 0, screen.size.x, screen.size.y,
                          GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
        depthTexture = screen.depthCopy;
    }

    // Moves drawing from the multisampled framebuffer to the plain one. Depth goes along, because
    // see-through items drawn later are still tested against it. It does nothing once drawing has
    // moved.
    const auto resolve = [&] {
        if (!inMsaa) return;
        screen.AttachColor(screen.current);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.msaaFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen.framebuffer);
        glBlitFramebuffer(0, 0, screen.size.x, screen.size.y, 0, 0, screen.size.x, screen.size.y,
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
        inMsaa = false;
        target = screen.framebuffer;
    };
    // Runs the passes due at one stage over the picture so far. They need textures to read, so
    // multisampling ends here, and only if there is a pass to run.
    const auto runPasses = [&](FullScreenPass::Stage stage) {
        if (!useScreenBuffers || !camera.applyPasses || !HasPasses(renderer.passes, renderer.featurePasses, stage))
            return;
        resolve();
        std::vector<FullScreenPass*> due;
        for (FullScreenPass& pass : renderer.passes) {
            if (Due(pass, stage)) due.push_back(&pass);
        }
        for (FullScreenPass* pass : renderer.featurePasses.GetPasses()) {
            if (Due(*pass, stage)) due.push_back(pass);
        }
        // Passes of the same order keep the order they were added in.
        std::sort(due.begin(), due.end(), [&](const FullScreenPass* a, const FullScreenPass* b) {
            return a->order != b->order ? a->order < b->order : a < b;
        });
        for (FullScreenPass* pass : due) {
            // With current at 0, the first pass reads color[0] and writes color[1], and the second
            // goes back the other way. At the end current names the newest picture.
            const unsigned source = screen.color[screen.current];
            screen.current = 1 - screen.current;
            screen.AttachColor(screen.current);
            glViewport(0, 0, screen.size.x, screen.size.y);
            // A pass replaces every pixel, so blending and depth are switched off for it and
            // restored afterwards, since the material may be in use elsewhere.
            const BlendMode blendMode = pass->material->blend;
            const bool depthTested = pass->material->depthTest, depthWritten = pass->material->depthWrite;
            pass->material->blend = BlendMode::Opaque;
            pass->material->depthTest = false;
            pass->material->depthWrite = false;
            FullScreen(renderer, *pass->material, source, depthTexture);
            pass->material->blend = blendMode;
            pass->material->depthTest = depthTested;
            pass->material->depthWrite = depthWritten;
        }
        target = screen.framebuffer;
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        // The passes covered the whole screen buffer; the camera's own part of it is set again for
        // what follows.
        glViewport(origin.x, origin.y, extent.x, extent.y);
    };

    runPasses(FullScreenPass::Stage::BeforeTransparent);
    unsigned opaqueTexture = 0;
    if (useScreenBuffers && camera.opaqueTexture) {
        if (!inMsaa) screen.AttachColor(screen.current);
        // Copied after the first stage of passes, so see-through materials bend a picture that
        // already has them in it.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen.opaqueCopyFramebuffer);
        glBlitFramebuffer(0, 0, screen.size.x, screen.size.y, 0, 0, screen.size.x, screen.size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        opaqueTexture = screen.opaqueCopy;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(origin.x, origin.y, extent.x, extent.y);
    // Rebinds the units, because the copies exist only now and FullScreen has changed the depth
    // unit.
    BindReserved(depthTexture, opaqueTexture, shadows ? shadowTexture : White());
    for (auto item = split; item != list.items.end(); ++item) {
        Draw(renderer, *item, item->receiveShadows ? features : 0u);
    }
    runPasses(FullScreenPass::Stage::AfterTransparent);
    if (mirrored) glFrontFace(GL_CW);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws the scene as reflected in a level plane into the reflection's own texture. It hands
// DrawCamera its matrix, plane, target and mask through members, and a mirror pointer that is not
// null switches the mirrored path on.
void Renderer::Gpu::DrawReflection(Renderer& renderer, PlanarReflection& reflection) {
    Camera* camera = reflection.source ? reflection.source.Get() : Camera::Main();
    RenderTexture* target = reflection.Prepare(windowSize, renderer.settings.reflectionScale);
    if (!camera || !target) return;
    const float height = reflection.GetHeight();
    // y' = 2h - y
    Mat4 turn{1};
    turn[1][1] = -1;
    // With the water at height 3, a point at y 5 goes to 6 - 5 = 1, as far below the plane as it
    // was above.
    turn[3][1] = 2 * height;
    mirror = &turn;
    // A positive clipOffset lowers the cut: height 3 and offset 0.1 keep what lies above 2.9, so
    // no gap opens at the waterline.
    mirrorPlane = {0, 1, 0, -(height - reflection.clipOffset)};
    mirrorTarget = target;
    mirrorMask = reflection.cullingMask;
    DrawCamera(renderer, *camera);
    // The pointer refers to a local matrix, so it must be cleared before returning; it would also
    // turn the next camera into a mirrored one.
    mirror = nullptr;
    mirrorTarget = nullptr;
}

}  // namespace sw
