/*
 * Loads the schema, parses the document, then validates one against the other, turning a failure
 * at any of these stages into a non-empty text, so a missing schema can't pass for a valid
 * document.
 */
#pragma once

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

#include "fixtures/Fixtures.h"

// Declaration 394's XML checked with libxml2 against tests/fixtures/d394.xsd.
namespace declarations_test {

// The first complaint of the schema about `xml`; empty when the document is valid.
inline QString schemaD394(const QByteArray& xml) {
    const QByteArray xsd = QFile::encodeName(fixtures::path(QStringLiteral("d394.xsd")));
    const std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> parser(
        xmlSchemaNewParserCtxt(xsd.constData()), xmlSchemaFreeParserCtxt);
    // Each handle is released in reverse order of declaration, so the validation context goes
    // before the document and schema it uses.
    const std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)> schema(xmlSchemaParse(parser.get()),
                                                                      xmlSchemaFree);
    if (!schema) return QStringLiteral("the schema does not load");
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "d394.xml", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!doc) return QStringLiteral("not well-formed");
    const std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> valid(
        xmlSchemaNewValidCtxt(schema.get()), xmlSchemaFreeValidCtxt);
    QString complaint;
    // The handler is a plain C function pointer, so the lambda can't capture; `complaint` reaches
    // it as the context pointer.
    xmlSchemaSetValidStructuredErrors(
        valid.get(),
        [](void* out, xmlErrorPtr e) {
            auto& text = *static_cast<QString*>(out);
            // One fault can raise several errors; later ones are dropped. libxml2 ends its
            // messages with a newline, hence the trim.
            if (text.isEmpty()) text = QString::fromUtf8(e->message).trimmed();
        },
        &complaint);
    // A positive result means invalid, a negative one an internal error; either without a message
    // still yields a non-empty text.
    if (xmlSchemaValidateDoc(valid.get(), doc.get()) != 0 && complaint.isEmpty())
        complaint = QStringLiteral("invalid");
    return complaint;
}

}  // namespace declarations_test
