-- Customer service: the regulator's format tree and the problems catalogue
-- in the "Catalogo de Datos" pad. Id_Linea continues from the highest, as
-- the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT e.Id_Registro, e.Id_Modulo, e.Id_Menu, e.Tipo_Menu, e.Texto_Mostrar, e.Comando, e.Libre_Acceso, e.Icono,
       LPAD(b.ultima + e.n, 3, '0')
  FROM (SELECT '07M0112' AS Id_Registro, '07' AS Id_Modulo, 'M0112' AS Id_Menu, 'E' AS Tipo_Menu,
               'Opciones de Sunass' AS Texto_Mostrar, ' Do Form frm_opciones_formato_sunass' AS Comando,
               0 AS Libre_Acceso, 'Catalogo.ico' AS Icono, 1 AS n
        UNION ALL SELECT '07M0113', '07', 'M0113', 'E', 'Clasificación de Problemas',
               ' Do Form frm_descripcion_problema', 0, 'Catalogo.ico', 2) e
  CROSS JOIN (SELECT IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) AS ultima FROM prg_menu) b;
