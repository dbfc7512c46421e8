#include "monitor_widget.h"

#include <QMouseEvent>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include <GL/gl.h>

#include <cmath>

#include "key_map.h"

namespace mosaikon {

static_assert(sizeof(TPOINTGL) == 3 * sizeof(GLfloat) && sizeof(TCOLORGL) == 3 * sizeof(GLfloat),
              "the buffers are handed to OpenGL as tightly packed float triples");

namespace {

constexpr float POINT_WIDTH = 1.0f / 384;   // one point column
constexpr float POINT_HEIGHT = 1.0f / 288;  // one point row

void drawPoints(const std::vector<TPOINTGL>& vertices, const std::vector<TCOLORGL>& colours, int count) {
    glPointSize(1.0f);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices.data());
    glColorPointer(3, GL_FLOAT, 0, colours.data());
    glDrawArrays(GL_POINTS, 0, count);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glPointSize(1.0f);
}

void quad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float z) {
    glBegin(GL_QUADS);
    glVertex3f(x1, y1, z);
    glVertex3f(x2, y2, z);
    glVertex3f(x3, y3, z);
    glVertex3f(x4, y4, z);
    glEnd();
}

}  // namespace

MonitorWidget::MonitorWidget(const Editor& editor, QWidget* parent) : QOpenGLWidget(parent), editor_(editor) {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    setFormat(format);
    setMouseTracking(true);
}

// A new context (also after the widget is re-parented) needs the GL state set up again.
void MonitorWidget::initializeGL() { AREAINITIALIZED = false; }

void MonitorWidget::paintGL() {
    if (!AREAINITIALIZED) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glFrustum(FRUSTUM_LEFT, FRUSTUM_RIGHT, FRUSTUM_BOTTOM, FRUSTUM_TOP, FRUSTUM_NEAR, FRUSTUM_FAR);
        glMatrixMode(GL_MODELVIEW);
        const qreal ratio = devicePixelRatio();
        glViewport(0, 0, static_cast<GLsizei>(std::lround(width() * ratio)),
                   static_cast<GLsizei>(std::lround(height() * ratio)));
        AREAINITIALIZED = true;
    }
    const TCOLORGL border = clearColour(editor_.doc.BORDER);
    glClearColor(border.R, border.G, border.B, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0, 0, -3);
    glPushMatrix();

    DRAWGL();
    const float GLX = static_cast<float>(editor_.PIXEL1.XYZ.NX) / COLUMNS * 2;
    const float GLY = static_cast<float>(editor_.PIXEL1.XYZ.NY) / ROWS * 2;
    const bool cursorShown = editor_.CURSORON && !editor_.SELECTBTNON && !editor_.PASTEBTNON;
    if (cursorShown) {
        glTranslatef(GLX, -GLY, 0);
        DRAWCURSGL();
        glTranslatef(-GLX, GLY, 0);
    }
    if (editor_.PASTEBTNON) {
        const float SGLX = static_cast<float>(editor_.PASTESELX) / COLUMNS * 2;
        const float SGLY = static_cast<float>(editor_.PASTESELY) / ROWS * 2;
        glTranslatef(GLX, -GLY, 0);
        DRAWPASTEGL();
        DRAWRECTANGLEGL(-1, 1, SGLX, -SGLY);
        glTranslatef(-GLX, GLY, 0);
    }
    // Without the grid only the frame is drawn; a copy keeps the core's 32 x 24
    // record (and the cell size the pointer mapping reads) untouched.
    TGRID grid = editor_.GRIDXY;
    if (!editor_.GRIDON) {
        grid.N_GRID.NX = 1;
        grid.N_GRID.NY = 1;
    }
    GRIDGL(grid);
    if (cursorShown) {
        glTranslatef(GLX, -GLY, 0);
        CURSORGRIDGL();
        glTranslatef(-GLX, GLY, 0);
    }
    if (editor_.SELECTBTNON) {
        const float SGLX = static_cast<float>(editor_.SELX) / COLUMNS * 2;
        const float SGLY = static_cast<float>(editor_.SELY) / ROWS * 2;
        const float EGLX = static_cast<float>(editor_.SELX_END) / COLUMNS * 2;
        const float EGLY = static_cast<float>(editor_.SELY_END) / ROWS * 2;
        glTranslatef(SGLX, -SGLY, 0);
        DRAWRECTANGLEGL(-1, 1, EGLX - SGLX, SGLY - EGLY);
        glTranslatef(-SGLX, SGLY, 0);
    }
    glPopMatrix();
}

void MonitorWidget::DRAWGL() const {
    drawPoints(editor_.gl.VERTEXBUFFER, editor_.gl.COLORBUFFER, MAX_POINT_MONITOR);
}

void MonitorWidget::DRAWCURSGL() const {
    drawPoints(editor_.gl.VERTEXBUFFERCURS, editor_.gl.COLORBUFFERCURS, MAX_POINT_CURSOR);
}

// Only the rows holding the block: the remaining points all sit on its corner.
void MonitorWidget::DRAWPASTEGL() const {
    drawPoints(editor_.gl.VERTEXBUFFERPASTE, editor_.gl.COLORBUFFERPASTE, editor_.gl.pasteRows() * MAX_WIDTH);
}

void MonitorWidget::GRIDGL(TGRID& GRID) const {
    GRID.DELT_GRID.DX = (GRID.WIDTH - GRID.LEFT) / GRID.N_GRID.NX;
    GRID.DELT_GRID.DY = (GRID.HEIGHT - GRID.TOP) / GRID.N_GRID.NY;
    const float z = editor_.gl.NEAR_Z;
    glColor3f(0, 0, 0);
    glBegin(GL_LINES);
    for (int I = 0; I <= GRID.N_GRID.NY; ++I) {
        const float y = -1.0f + 2.0f * static_cast<float>(I * GRID.DELT_GRID.DY) / (GRID.HEIGHT - GRID.TOP);
        glVertex3f(-1, y, z);
        glVertex3f(1, y, z);
    }
    for (int I = 0; I <= GRID.N_GRID.NX; ++I) {
        const float x = -1.0f + 2.0f * static_cast<float>(I * GRID.DELT_GRID.DX) / (GRID.WIDTH - GRID.LEFT);
        glVertex3f(x, -1, z);
        glVertex3f(x, 1, z);
    }
    glEnd();
}

void MonitorWidget::CURSORGRIDGL() const {
    const auto p = [this](int r, int c) { return editor_.gl.VERTEXBUFFERCURS[r * 24 + c]; };
    const float z = editor_.gl.NEAR_Z;
    glColor3f(0.5f, 0.5f, 0.5f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    quad(p(0, 1).X, p(0, 1).Y, p(22, 0).X, p(22, 0).Y, p(22, 23).X, p(22, 23).Y, p(0, 23).X, p(0, 23).Y, z);
    quad(p(1, 2).X, p(1, 2).Y, p(21, 1).X, p(21, 1).Y, p(21, 22).X, p(21, 22).Y, p(1, 22).X, p(1, 22).Y, z);
}

void MonitorWidget::DRAWRECTANGLEGL(float X, float Y, float SIZEX, float SIZEY) const {
    const float DX = SIZEX >= 0 ? POINT_WIDTH : -POINT_WIDTH;
    const float DY = SIZEY > 0 ? -POINT_HEIGHT : POINT_HEIGHT;
    const float X1 = X + DX, Y1 = Y - DY, X2 = X + SIZEX - DX, Y2 = Y + SIZEY + DY;
    const float z = editor_.gl.NEAR_Z;
    glColor3f(0.5f, 0.5f, 0.5f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    quad(X1, Y1, X1, Y2, X2, Y2, X2, Y1, z);
    quad(X1 + DX, Y1 - DY, X1 + DX, Y2 + DY, X2 - DX, Y2 + DY, X2 - DX, Y1 - DY, z);
}

void MonitorWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit pressed(toMouseButton(event->button()), at.x(), at.y());
}

void MonitorWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit moved(at.x(), at.y());
}

void MonitorWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit released(toMouseButton(event->button()), at.x(), at.y());
}

// Only the sign of the delta counts.
void MonitorWidget::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    const int step = delta.y() != 0 ? delta.y() : delta.x();
    if (step != 0) emit wheeled(step);
    event->accept();
}

}  // namespace mosaikon
