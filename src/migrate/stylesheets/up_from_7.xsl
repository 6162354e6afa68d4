<!-- Version 8 added the sample server and the sample form or guide. Nothing is added where it is present, since a
     document may go on with newer objects, and an empty repeat would wipe their values. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
    xmlns:zqs="urn:tamrix:schemas:zqs"
    xmlns="urn:tamrix:schemas:zqs"
    exclude-result-prefixes="xsi zqs">
  <xsl:import href="identity.xsl"/>

  <xsl:template match="zqs:setFieldList" mode="action">
    <setFields>
      <xsl:call-template name="copyElement"/>
      <sampleServer/>
      <sampleForm/>
    </setFields>
  </xsl:template>

  <xsl:template match="zqs:pushFieldList" mode="action">
    <pushFields>
      <xsl:call-template name="copyElement"/>
      <sampleServer/>
      <sampleForm/>
    </pushFields>
  </xsl:template>

  <xsl:template match="zqs:callGuide" mode="action">
    <xsl:copy>
      <xsl:apply-templates select="@*"/>
      <xsl:apply-templates select="*"/>
      <xsl:if test="not(zqs:sampleServer)"><sampleServer/></xsl:if>
      <xsl:if test="not(zqs:sampleGuide)"><sampleGuide/></xsl:if>
    </xsl:copy>
  </xsl:template>

  <xsl:template match="zqs:menu[@xsi:type = 'queryMenu'] |
                       zqs:form/zqs:fields/zqs:field/zqs:definition[@xsi:type = 'table']/zqs:limits">
    <xsl:copy>
      <xsl:apply-templates select="@*"/>
      <xsl:apply-templates select="*"/>
      <xsl:if test="not(zqs:sampleServer)"><sampleServer/></xsl:if>
      <xsl:if test="not(zqs:sampleForm)"><sampleForm/></xsl:if>
    </xsl:copy>
  </xsl:template>

  <xsl:template name="copyElement">
    <xsl:copy>
      <xsl:apply-templates select="@*"/>
      <xsl:apply-templates select="*"/>
    </xsl:copy>
  </xsl:template>
</xsl:stylesheet>
