#include "platform/errors.h"

#include <QHash>

namespace platform {

QString errorDescription(int number)
{
    static const QHash<int, QString> texts{
        {3, QStringLiteral("Return sin GoSub")},
        {5, QStringLiteral("Llamada a procedimiento o argumento no válidos")},
        {6, QStringLiteral("Desbordamiento")},
        {7, QStringLiteral("Memoria insuficiente")},
        {9, QStringLiteral("Subíndice fuera del intervalo")},
        {11, QStringLiteral("División por cero")},
        {13, QStringLiteral("No coinciden los tipos")},
        {52, QStringLiteral("Nombre o número de archivo incorrecto")},
        {53, QStringLiteral("No se ha encontrado el archivo")},
        {54, QStringLiteral("Modo de archivo incorrecto")},
        {55, QStringLiteral("El archivo ya está abierto")},
        {57, QStringLiteral("Error de E/S en dispositivo")},
        {58, QStringLiteral("El archivo ya existe")},
        {59, QStringLiteral("Longitud de registro incorrecta")},
        {61, QStringLiteral("Disco lleno")},
        {62, QStringLiteral("La entrada pasa del final del archivo")},
        {63, QStringLiteral("Número de registro incorrecto")},
        {64, QStringLiteral("Nombre de archivo incorrecto")},
        {68, QStringLiteral("Dispositivo no disponible")},
        {70, QStringLiteral("Permiso denegado")},
        {71, QStringLiteral("El disco no está preparado")},
        {75, QStringLiteral("Error de acceso a la ruta o el archivo")},
        {76, QStringLiteral("No se ha encontrado la ruta de acceso")},
        {91, QStringLiteral("Variable de tipo Object o la variable de bloque With no está establecida")},
        {94, QStringLiteral("Uso no válido de Null")},
        {380, QStringLiteral("Valor de propiedad no válido")},
        {381, QStringLiteral("Índice de matriz de propiedades no válido")},
        {481, QStringLiteral("Imagen no válida")},
        {482, QStringLiteral("Error de impresora")},
        {32755, QStringLiteral("Se ha seleccionado Cancelar.")},
    };
    const auto it = texts.constFind(number);
    if (it != texts.constEnd())
        return *it;
    return QStringLiteral("Error definido por la aplicación o el objeto");
}

RuntimeError::RuntimeError(int number) : RuntimeError(number, errorDescription(number)) {}

RuntimeError::RuntimeError(int number, QString description)
    : number_(number), description_(std::move(description)),
      what_(("Error " + QString::number(number) + ": " + description_).toStdString())
{
}

void raise(int number)
{
    throw RuntimeError(number);
}

} // namespace platform
