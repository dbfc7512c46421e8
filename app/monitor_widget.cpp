#include "monitor_widget.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <GL/gl.h>

#include <cmath>

#include "editor/editor.h"
#include "key_map.h"
#include "monitor/monitor_damage.h"
#include "monitor/monitor_frame.h"

namespace mosaikon {

static_assert(sizeof(TPOINTGL) == 3 * sizeof(GLfloat) && sizeof(TCOLORGL) == 3 * sizeof(GLfloat),
              "the buffers are handed to OpenGL as tightly packed float triples");

namespace {

// With a patch, a layer laid out on the screen's points draws only the patch's
// rows and columns of them.
void drawPoints(const FrameLayer& layer, const FramePatch* patch) {
    const bool blended = layer.opacity < 1;
    if (blended) {
        glEnable(GL_BLEND);
        glBlendColor(0, 0, 0, layer.opacity);
        glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    }
    glPointSize(1.0f);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, layer.vertices);
    glColorPointer(3, GL_FLOAT, 0, layer.colours);
    const bool onScreenPoints = layer.name == FrameLayer::Name::Screen || layer.name == FrameLayer::Name::Onion;
    if (patch && onScreenPoints) {
        for (int row = patch->firstRow; row < patch->firstRow + patch->rows; ++row)
            glDrawArrays(GL_POINTS, row * MAX_WIDTH + patch->firstColumn, patch->columns);
    } else {
        glDrawArrays(GL_POINTS, 0, layer.count);
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    if (blended) glDisable(GL_BLEND);
}

void drawLines(const FrameLayer& layer) {
    glColor3f(layer.colour.R, layer.colour.G, layer.colour.B);
    glBegin(GL_LINES);
    for (const TPOINTGL& v : layer.lineEnds) glVertex3f(v.X, v.Y, v.Z);
    glEnd();
}

void drawOutlines(const FrameLayer& layer) {
    glColor3f(layer.colour.R, layer.colour.G, layer.colour.B);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    for (const auto& quad : layer.quads) {
        glBegin(GL_QUADS);
        for (const TPOINTGL& v : quad) glVertex3f(v.X, v.Y, v.Z);
        glEnd();
    }
}

// OpenGL 1.1 textures have sides of powers of two: the 256 x 192 picture fills the top of this.
constexpr int TEXTURE_SIDE = 256;

}  // namespace

// Each pixel of the quad shows (1 - a) x what lies below + a x the picture's colour,
// a being the layer's opacity times the picture's alpha there.
void MonitorWidget::drawPicture(const FrameLayer& layer) {
    if (referenceTexture_ == 0) glGenTextures(1, &referenceTexture_);
    glBindTexture(GL_TEXTURE_2D, referenceTexture_);
    if (referenceGeneration_ != layer.generation) {
        const QImage rgba = layer.picture->convertToFormat(QImage::Format_RGBA8888);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, TEXTURE_SIDE, TEXTURE_SIDE, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, rgba.width(), rgba.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        rgba.constBits());
        referenceGeneration_ = layer.generation;
    }
    const float bottom = static_cast<float>(layer.picture->height()) / TEXTURE_SIDE;
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The framebuffer's own alpha stays opaque, so a grab shows what the screen does.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColor4f(1, 1, 1, layer.opacity);
    const auto& q = layer.quads.front();
    const float texture[4][2] = {{0, 0}, {0, bottom}, {1, bottom}, {1, 0}};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2f(texture[i][0], texture[i][1]);
        glVertex3f(q[i].X, q[i].Y, q[i].Z);
    }
    glEnd();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

QSurfaceFormat monitorSurfaceFormat() {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    return format;
}

MonitorWidget::MonitorWidget(const Editor& editor, QWidget* parent) : QOpenGLWidget(parent), editor_(editor) {
    setFormat(monitorSurfaceFormat());
    // The framebuffer keeps its frame between paints, so a paint with nothing new
    // to show need not draw the 442,368 points again.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    setMouseTracking(true);
}

// A new context (also after the widget is re-parented) needs the GL state set up again.
void MonitorWidget::initializeGL() {
    AREAINITIALIZED = false;
    referenceTexture_ = 0;  // textures went with the old context
    referenceGeneration_ = -1;
    drawn_.forget();
}

// A new framebuffer holds no frame yet, and the viewport follows its size.
void MonitorWidget::resizeGL(int, int) {
    AREAINITIALIZED = false;
    drawn_.forget();
}

void MonitorWidget::paintGL() {
    const qreal ratio = devicePixelRatio();
    const int pixelsAcross = static_cast<int>(std::lround(width() * ratio));
    const int pixelsDown = static_cast<int>(std::lround(height() * ratio));
    if (!AREAINITIALIZED) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glFrustum(FRUSTUM_LEFT, FRUSTUM_RIGHT, FRUSTUM_BOTTOM, FRUSTUM_TOP, FRUSTUM_NEAR, FRUSTUM_FAR);
        glMatrixMode(GL_MODELVIEW);
        glViewport(0, 0, pixelsAcross, pixelsDown);
        AREAINITIALIZED = true;
    }
    const MonitorFrame frame = describeFrame(editor_.monitorScene());
    const FrameDamage damage = drawn_.damage(frame, editor_.buffers());
    if (damage.none()) return;  // the framebuffer holds this frame already (an expose, a grab)
    const std::optional<std::vector<FramePatch>> patches =
        damage.whole ? std::nullopt : patchesFor(damage.cells, editor_.buffers().NEAR_Z, pixelsAcross, pixelsDown);
    if (patches) {
        glEnable(GL_SCISSOR_TEST);
        for (const FramePatch& patch : *patches) {
            glScissor(patch.scissor.x, patch.scissor.y, patch.scissor.width, patch.scissor.height);
            drawFrame(frame, &patch);
        }
        glDisable(GL_SCISSOR_TEST);
    } else {
        drawFrame(frame, nullptr);
    }
    drawn_.remember(frame, editor_.buffers());
}

void MonitorWidget::drawFrame(const MonitorFrame& frame, const FramePatch* patch) {
    glClearColor(frame.clear.R, frame.clear.G, frame.clear.B, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0, 0, -EYE_Z);
    glPushMatrix();
    for (const FrameLayer& layer : frame.layers) {
        glTranslatef(layer.translateX, layer.translateY, 0);
        switch (layer.kind) {
            case LayerKind::Points: drawPoints(layer, patch); break;
            case LayerKind::Lines: drawLines(layer); break;
            case LayerKind::Outlines: drawOutlines(layer); break;
            case LayerKind::Picture: drawPicture(layer); break;
        }
        glTranslatef(-layer.translateX, -layer.translateY, 0);
    }
    glPopMatrix();
}

QPoint MonitorWidget::controlPixel(const QMouseEvent& event) const {
    const QPointF at = event.position();
    return {static_cast<int>(std::floor(at.x() * MONITOR_WIDTH / width())),
            static_cast<int>(std::floor(at.y() * MONITOR_HEIGHT / height()))};
}

void MonitorWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = controlPixel(*event);
    emit pressed(toMouseButton(event->button()), at.x(), at.y(), shiftStateOf(event->modifiers()));
}

void MonitorWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = controlPixel(*event);
    emit moved(at.x(), at.y());
}

void MonitorWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = controlPixel(*event);
    emit released(toMouseButton(event->button()), at.x(), at.y());
}

// Only the sign of the vertical delta counts; a sideways scroll is no zoom step.
void MonitorWidget::wheelEvent(QWheelEvent* event) {
    const ShiftState shift = shiftStateOf(event->modifiers());
    int step = event->angleDelta().y();
    // Qt on X11 turns the wheel with Alt into a sideways scroll: with Ctrl+Alt it
    // steps the reference picture's opacity.
    if (step == 0 && shift == (CTRL | ALT)) step = event->angleDelta().x();
    if (step != 0) emit wheeled(step, shift);
    event->accept();
}

// Whatever the pointer moves onto, leaving the monitor is the dependable signal.
void MonitorWidget::leaveEvent(QEvent* event) {
    emit left();
    QOpenGLWidget::leaveEvent(event);
}

}  // namespace mosaikon
