<!-- Copies a document. Every other stylesheet imports this one and states only what it changes.
     Of the attributes, a stylesheet can test only xsi:type and must copy all or none (see markup.h). There is no
     xsl:output because ResultWriter, not Xalan, writes the result. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:zqs="urn:tamrix:schemas:zqs">

  <xsl:template match="@* | node()">
    <xsl:copy>
      <xsl:apply-templates select="@*"/>
      <xsl:apply-templates/>
    </xsl:copy>
  </xsl:template>

  <!-- Templates of the mode "action" see the children of all workflow actions. -->
  <xsl:template match="zqs:activeLink/zqs:ifActions/zqs:action | zqs:activeLink/zqs:elseActions/zqs:action |
                       zqs:filter/zqs:ifActions/zqs:action | zqs:filter/zqs:elseActions/zqs:action |
                       zqs:escalation/zqs:ifActions/zqs:action | zqs:escalation/zqs:elseActions/zqs:action">
    <xsl:copy>
      <xsl:apply-templates select="@*"/>
      <xsl:apply-templates mode="action"/>
    </xsl:copy>
  </xsl:template>

  <xsl:template match="node()" mode="action">
    <xsl:apply-templates select="."/>
  </xsl:template>
</xsl:stylesheet>
