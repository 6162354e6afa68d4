<!-- Removes what version 8 added. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
    xmlns:zqs="urn:tamrix:schemas:zqs">
  <xsl:import href="identity.xsl"/>

  <xsl:template match="zqs:setFields" mode="action">
    <xsl:apply-templates select="zqs:setFieldList"/>
  </xsl:template>

  <xsl:template match="zqs:pushFields" mode="action">
    <xsl:apply-templates select="zqs:pushFieldList"/>
  </xsl:template>

  <xsl:template match="zqs:callGuide" mode="action">
    <xsl:copy>
      <xsl:apply-templates select="@*"/>
      <xsl:apply-templates select="node()[not(self::zqs:sampleServer or self::zqs:sampleGuide)]"/>
    </xsl:copy>
  </xsl:template>

  <xsl:template match="zqs:changeField" mode="action">
    <xsl:copy>
      <xsl:apply-templates select="@*"/>
      <xsl:apply-templates select="node()[not(self::zqs:option)]"/>
    </xsl:copy>
  </xsl:template>

  <xsl:template match="zqs:menu[@xsi:type = 'queryMenu']/zqs:sampleServer |
                       zqs:menu[@xsi:type = 'queryMenu']/zqs:sampleForm"/>
  <xsl:template match="zqs:form/zqs:fields/zqs:field/zqs:definition[@xsi:type = 'table']/zqs:limits/zqs:sampleServer |
                       zqs:form/zqs:fields/zqs:field/zqs:definition[@xsi:type = 'table']/zqs:limits/zqs:sampleForm"/>
  <xsl:template match="zqs:form/zqs:archive"/>
</xsl:stylesheet>
