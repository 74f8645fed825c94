-- Menu entries of the tax documents, in the cash and accounting module: the
-- document types and their series in its "Catalogo de Datos" pad, the
-- issued-document list and the documents by period in its "Reportes" pad.
-- Id_Linea continues from the highest, as the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT e.Id_Registro, e.Id_Modulo, e.Id_Menu, e.Tipo_Menu, e.Texto_Mostrar, e.Comando, e.Libre_Acceso, e.Icono,
       LPAD(b.ultima + e.n, 3, '0')
  FROM (SELECT '04M0115' AS Id_Registro, '04' AS Id_Modulo, 'M0115' AS Id_Menu, 'E' AS Tipo_Menu,
               'Documentos Tributarios' AS Texto_Mostrar, ' Do Form frm_doctributario_listado' AS Comando,
               0 AS Libre_Acceso, 'Catalogo.ico' AS Icono, 1 AS n
        UNION ALL SELECT '04M0116', '04', 'M0116', 'E', 'Series de Documentos Emitidos', ' Do Form frm_series', 0,
               'Catalogo.ico', 2
        UNION ALL SELECT '04M0315', '04', 'M0315', 'E', 'Comprobantes Emitidos', ' Do Form frm_listado_comprob_emitidos', 0,
               'Reportes.ico', 3
        UNION ALL SELECT '04M0316', '04', 'M0316', 'E', 'Documentos Emitidos por Periodo', ' Do Form frm_docemitidos_x_periodo', 0,
               'Reportes.ico', 4) e
  CROSS JOIN (SELECT IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) AS ultima FROM prg_menu) b;
